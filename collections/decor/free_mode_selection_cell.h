#pragma once

#include "engine/text/localisation.h"
#include "framework/prelude.h"
#include "shell/config/free_mode_config.h"
#include "shell/player/user_save_data.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Qelta::Game {

/// One room on the room selection screen: its number and picture, locked or not; or the coming-soon card.
class FreeModeSelectionCell final : public Component {
public:
    using RoomConfig = FreeModeConfig::RoomConfig;

    static void Describe(Type<FreeModeSelectionCell>& type);

    /// An unlocked room was tapped.
    static inline Event<const RoomConfig&> OnSelected;

    /// Null for the coming-soon card. A number of -1 leaves the numbers as they are.
    void Init(const RoomConfig* config, int number);

private:
    void OnCreate() override;
    void OnClick();

    Ref<Button> _button;
    Ref<Object> _lockLook;
    Ref<Object> _unlockLook;
    Ref<Object> _comingSoonLook;
    Ref<Image> _iconImage;
    Ref<Image> _iconCapture;
    Ref<Text> _indexTextLevelLocked;
    Ref<Text> _indexTextLevelUnlocked;
    Ref<Text> _requirementText;  ///< what unlocks the room
    TextKey _requirementKey;     ///< its wording, with the level's number as {0}

    const RoomConfig* _config = nullptr;  // in the catalogue, which outlives the screen
    bool _isUnlocked = false;
};

}  // namespace Qelta::Game
