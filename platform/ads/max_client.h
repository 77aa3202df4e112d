#pragma once

#include <array>
#include <string>

#include "engine/core/event.h"
#include "engine/core/math.h"

namespace Platform {

enum class MaxFormat { AppOpen, Interstitial, Rewarded, RewardedInterstitial, Banner, MRec };

struct MaxImpression {
    std::string adUnitId;
    std::string format;  ///< "INTER", "REWARDED", "BANNER" and so on
    std::string networkName;
    double revenue = 0;  ///< dollars; negative if it isn't known
    std::string revenuePrecision;
};

/// In the order in which they come, each on a later frame than the call that led to it.
struct MaxAdEvents {
    Engine::Event<> OnLoaded;
    Engine::Event<> OnLoadFailed;
    Engine::Event<> OnDisplayFailed;  ///< nothing follows it
    Engine::Event<> OnDisplayed;
    Engine::Event<const MaxImpression*> OnRevenuePaid;  ///< may be null
    Engine::Event<> OnClicked;
    Engine::Event<> OnRewardReceived;
    Engine::Event<> OnHidden;
};

/// The client of the MAX mediation network. Main thread only. Lengths are density-independent pixels.
class MaxClient {
public:
    virtual ~MaxClient() = default;

    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    Engine::Event<> OnInitialized;

    virtual void SetCreativeDebuggerEnabled(bool isEnabled) = 0;
    virtual void SetVerboseLogging(bool isVerbose) = 0;
    virtual void ShowCreativeDebugger() = 0;
    /// Logical pixels to a density-independent one.
    virtual float ScreenDensity() const = 0;

    MaxAdEvents& EventsOf(MaxFormat format) { return _events.at(static_cast<size_t>(format)); }

    // A full-screen ad is loaded for one showing.

    virtual void Load(MaxFormat format, const std::string& adUnitId) = 0;
    virtual bool IsReady(MaxFormat format, const std::string& adUnitId) const = 0;
    virtual void Show(MaxFormat format, const std::string& adUnitId) = 0;

    // A view is created hidden, and keeps itself loaded.

    /// At the bottom, centred.
    virtual void CreateBanner(const std::string& adUnitId, Engine::Color background) = 0;
    /// `topLeft` counts from the top left corner of the safe area.
    virtual void CreateMRec(const std::string& adUnitId, Engine::Vec2 topLeft) = 0;
    virtual void SetLocalExtra(MaxFormat format, const std::string& adUnitId, const std::string& key,
                               const std::string& value) = 0;
    virtual void SetViewShown(MaxFormat format, const std::string& adUnitId, bool isShown) = 0;

private:
    std::array<MaxAdEvents, static_cast<size_t>(MaxFormat::MRec) + 1> _events;
};

}  // namespace Platform
