#pragma once

#include "engine/engine.h"
#include "engine/text/localisation.h"

namespace Engine {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace Engine

namespace Platform::Desktop {

struct HouseTip {
    static void Describe(Engine::Type<HouseTip>& type);

    Engine::TextKey headline;
    Engine::TextKey text;
    Engine::Asset<Engine::Sprite> picture;
};

/// What the desktop's ads say: "config/house_tips".
struct HouseTips final : Engine::AssetBase {
    static void Describe(Engine::Type<HouseTips>& type);

    std::vector<HouseTip> tips;
};

/// An ad on the screen: the capybara with a tip about the game.
class HouseAd final : public Engine::Component {
public:
    static void Describe(Engine::Type<HouseAd>& type);

    void SetTip(const HouseTip& tip);
    /// Makes ahead the glyphs that its texts show for the tip.
    void MakeGlyphsAhead(const HouseTip& tip) const;
    /// Puts the picture's top left corner there: logical pixels down and to the right from the screen's. It
    /// keeps its distance from the bottom when the screen's height changes.
    void PlaceAt(Engine::Vec2 topLeft);

    // For a full-screen ad.

    /// Shows a countdown in place of the close button for that many seconds of real time.
    void KeepOpenFor(int seconds) { Run(CountDown(seconds)); }
    bool CanClose() const;
    const Engine::Object& CloseButton() const;

    Engine::Event<> OnClicked;

private:
    void OnCreate() override;
    void Close();
    Engine::Task<> CountDown(int seconds);

    Engine::Ref<Engine::Text> _headline;
    Engine::Ref<Engine::Text> _text;
    Engine::Ref<Engine::Image> _picture;
    Engine::Ref<Engine::Button> _creative;
    Engine::Ref<Engine::Button> _closeButton;
    Engine::Ref<Engine::Image> _countdownRing;
    Engine::Ref<Engine::Text> _countdownLabel;
};

}  // namespace Platform::Desktop
