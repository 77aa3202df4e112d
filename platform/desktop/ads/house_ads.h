#pragma once

#include <optional>

#include "platform/desktop/ads/house_ad.h"
#include "platform/desktop/settings.h"

namespace Platform::Desktop {

/// An ad's line in the journal: the network, and the format.
struct AdLabel {
    const char* service;
    const char* format;

    void Note(std::string_view call) const;
    void Note(std::string_view call, const Engine::Json& details) const;
};

/// What the stand-ins of both networks share: the supply of ads, and the screen that shows them.
class HouseAds {
public:
    /// Logical pixels to a density-independent one: the screen is 360 of those wide.
    static constexpr float Density = 3;

    explicit HouseAds(const Settings& settings) : _settings(settings) {}

    /// Takes a moment, and says whether there was an ad to be had.
    Engine::Task<bool> Fetch();
    /// The tips go round in order, so that ads draw nothing from the game's chance.
    const HouseTip& NextTip();

    /// Covers the game until the player closes the ad, which destroys it. Empty if it fails to display, as
    /// it does while something else covers the game.
    Engine::Ref<HouseAd> OpenFullScreen(AdLabel label, int secondsToWatch);
    /// Null if none shows.
    HouseAd* FullScreenAd() const { return _fullScreenAd.Get(); }

private:
    const HouseTips& Tips();

    const Settings& _settings;
    Engine::Asset<HouseTips> _tips;
    std::vector<Engine::Asset<Engine::ObjectTemplate>> _rasterisedAhead;  // keeps the ads' drawings
    size_t _tipsShown = 0;
    Engine::Ref<HouseAd> _fullScreenAd;
};

/// An ad that stays on the screen while it is shown, and changes its tip now and then. A banner stands at the
/// bottom; a view that is given its top left corner stands there.
class HouseView final : public Engine::Tracked {
public:
    enum class Shape { Banner, CollapsibleBanner, Rectangle };

    /// `topLeft` is in density-independent pixels from the top left corner of the safe area, as a phone's
    /// networks are told.
    HouseView(AdLabel label, Shape shape, std::optional<Engine::Vec2> topLeft = {});
    ~HouseView() override;

    void SetShown(bool isShown);

    /// A frame after it appears, and with each new tip.
    Engine::Event<> OnImpression;
    Engine::Event<> OnClicked;

private:
    Engine::Task<> Rotate();

    HouseAds& _house;
    AdLabel _label;
    Shape _shape;
    std::optional<Engine::Vec2> _topLeft;
    bool _isShown = false;
    Engine::Ref<HouseAd> _ad;  // made when it is first shown
    Engine::TaskGroup _rotation;
};

}  // namespace Platform::Desktop
