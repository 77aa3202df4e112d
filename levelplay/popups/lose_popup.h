#pragma once

#include "framework/ui/base_popup.h"

namespace Engine {
class Button;
}

namespace Qelta::Game {

/// Ends a lost level, and leads to another try or away from it.
class LosePopup final : public BasePopup {
public:
    static void Describe(Type<LosePopup>& type);

    void OnOpen(const ViewParam& param) override;
    /// Starts a level that was chosen in the city book.
    void PlayLevel(int levelID);

private:
    void OnCreate() override;

    void OnLevelSelectionButtonClick();
    void OnReplayButtonClick();
    void OnCityButtonClick();

    Ref<Button> _levelSelectionButton;
    Ref<Button> _replayButton;
    Ref<Button> _cityButton;
    Ref<Object> _loadingIndicator;  // while the replay's ad is asked for

    bool _hasLeft = false;  // of one opening: a way out has been chosen
};

}  // namespace Qelta::Game
