/*
 * Drives one house ad on the screen, from its texts and picture to its closing. The same component
 * serves views beside the game and ads that cover it: a ScreenCover on its object marks the second
 * kind, which alone needs a close button and a countdown. The button's active state doubles as the
 * permission to close, so CountDown, CanClose and Close work together through it.
 */
#include "platform/desktop/ads/house_ad.h"

#include "engine/draw/renderer.h"
#include "engine/draw/sprite.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/desktop/screen_cover.h"

namespace Platform::Desktop {

using namespace Engine;

void HouseTip::Describe(Type<HouseTip>& type) {
    type.Field("headline", &HouseTip::headline).Required();
    type.Field("text", &HouseTip::text).Required();
    type.Field("picture", &HouseTip::picture).Required();
}

void HouseTips::Describe(Type<HouseTips>& type) {
    type.Field("tips", &HouseTips::tips).Required();
}

void HouseAd::Describe(Type<HouseAd>& type) {
    type.Field("headline", &HouseAd::_headline).Required();
    type.Field("text", &HouseAd::_text).Required();
    type.Field("picture", &HouseAd::_picture).Required();
    type.Field("creative", &HouseAd::_creative).Required();
    // This and the next two aren't required by themselves, since a banner has none of them; the
    // rule below demands all three beside a ScreenCover.
    type.Field("closeButton", &HouseAd::_closeButton);
    type.Field("countdownRing", &HouseAd::_countdownRing);
    type.Field("countdownLabel", &HouseAd::_countdownLabel);
    type.Rule("closeButton", "and the countdown are needed by an ad that covers the screen",
              [](const HouseAd& ad) {
                  return !ad.Self().Find<ScreenCover>() ||
                         (ad._closeButton && ad._countdownRing && ad._countdownLabel);
              });
}

void HouseAd::OnCreate() {
    _creative->OnClick.Add(*this, [this] { OnClicked.Raise(); });
    if (auto* cover = Self().Find<ScreenCover>()) {
        // The button and the back key both lead to Close, which refuses while the countdown runs.
        _closeButton->OnClick.Add(*this, &HouseAd::Close);
        cover->OnBackKey.Add(*this, &HouseAd::Close);
    }
}

void HouseAd::SetTip(const HouseTip& tip) {
    _headline->SetKey(tip.headline);
    _text->SetKey(tip.text);
    _picture->SetSprite(tip.picture);
}

void HouseAd::MakeGlyphsAhead(const HouseTip& tip) const {
    // Qualified, because this method's own name hides the engine's function.
    Engine::MakeGlyphsAhead(*_headline, Texts().Get(tip.headline));
    Engine::MakeGlyphsAhead(*_text, Texts().Get(tip.text));
}

void HouseAd::PlaceAt(Vec2 topLeft) {
    RectTransform& rect = _creative->Self().GetRect();
    rect.SetAnchors({.min = {0, 0}, .max = {0, 0}});
    rect.SetPivot({0, 0});
    // The anchor is the bottom left corner and y counts upwards. On a screen 800 high, a picture
    // 250 high placed 100 from the top gets y = 450, so its top edge is at 700.
    rect.SetAnchoredPosition({topLeft.x, Screen().Size().y - topLeft.y - rect.Size().y});
}

bool HouseAd::CanClose() const {
    return CloseButton().IsActive();
}

const Object& HouseAd::CloseButton() const {
    return _closeButton->Self();
}

void HouseAd::Close() {
    // The check matters for the back key, which can arrive while the button is hidden.
    if (CanClose()) Dismiss(Self());
}

Task<> HouseAd::CountDown(int seconds) {
    const auto showCountdown = [this](bool isShown) {
        _countdownRing->Self().SetActive(isShown);
        _closeButton->Self().SetActive(!isShown);
    };
    showCountdown(true);
    // Fixed once in real time, so slow frames don't lengthen the wait.
    const double end = Time().RealNow() + seconds;
    // With 3 seconds, the ring starts full under a "3"; with 1.2 left it is at 0.4 under a "2", as
    // the label rounds up. With 0 the body never runs, so nothing is divided by zero and the close
    // button shows without waiting a frame.
    for (double left = seconds; left > 0; left = end - Time().RealNow()) {
        _countdownRing->SetFillAmount(static_cast<float>(left / seconds));
        _countdownLabel->SetText(std::to_string(static_cast<int>(glm::ceil(left))));
        co_await NextFrame();
    }
    showCountdown(false);
}

}  // namespace Platform::Desktop
