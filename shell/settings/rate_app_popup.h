#pragma once

#include <vector>

#include "framework/ui/base_popup.h"

namespace Engine {
class Button;
class Image;
class TextField;
}  // namespace Engine

namespace Qelta::Game {

/// One of the rate popup's stars, empty or filled.
class Star final : public Component {
public:
    static void Describe(Type<Star>& type);

    void SetActiveStar() { Show(true); }
    void SetDeactiveStar() { Show(false); }

private:
    void OnCreate() override { Show(false); }
    void Show(bool isFilled);

    Ref<Image> _bg;
    Ref<Image> _front;
};

/// Asks for stars after a level. Four or five lead to the store's review; fewer ask what could be better.
class RateAppPopup final : public BasePopup {
public:
    /// It has been opened in this run.
    static bool IsShowed();

    static void Describe(Type<RateAppPopup>& type);

    void OnOpen(const ViewParam& param) override;
    void OnClose() override;
    void OnStarClick(int index);

private:
    void OnCreate() override;
    void OnBtnSubmitClick();
    void OnBtnCancelClick();
    void ShowFeedback(bool isShown);
    void AskForReviewIfDue();

    std::vector<Ref<Star>> _stars;
    Ref<TextField> _inputField;
    Ref<Button> _btnSubmit;
    Ref<Button> _btnCancel;
    int _starPicked = 0;
    bool _isReviewDue = false;  // many stars were given, and the store hasn't been asked yet
};

}  // namespace Qelta::Game
