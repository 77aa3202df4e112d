#pragma once

#include <vector>

#include "framework/prelude.h"
#include "shell/config/level_data_config.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Qelta::Game {

/// One level on the home screen's pages: locked, playable with its stars, or the slot of levels to come.
class LevelSelectionCell final : public Component {
public:
    /// A level that has a record was tapped.
    static inline Event<const Asset<LevelDataConfig>&> OnSelected;

    static void Describe(Type<LevelSelectionCell>& type);

    /// Shows a level, or with none the slot of levels to come, under the number `index` (none for -1).
    void Init(const Asset<LevelDataConfig>& config, int index);
    void ResetAll() { _config = nullptr; }
    const Asset<LevelDataConfig>& Config() const { return _config; }

private:
    void OnCreate() override;
    void OnClick();

    Ref<Button> _button;
    Ref<Object> _lockedFace;
    Ref<Object> _unlockedFace;
    Ref<Object> _comingSoonFace;
    Ref<Image> _iconImage;
    std::vector<Ref<Image>> _stars;
    Ref<Text> _indexTextLevelLocked;
    Ref<Text> _indexTextLevelUnlocked;

    Asset<LevelDataConfig> _config;
};

}  // namespace Qelta::Game
