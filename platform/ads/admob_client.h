#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/task/task.h"
#include "platform/ads/native_ad.h"

namespace Platform {

enum class AppState { Background, Foreground };

using AdRequestExtras = std::map<std::string, std::string>;

/// A banner or a medium rectangle. It shows as soon as it has loaded, unless it was hidden; once it is
/// destroyed it is off the screen, and none of its events follows.
class AdMobView {
public:
    virtual ~AdMobView() = default;

    virtual void Load(const AdRequestExtras& extras) = 0;
    virtual void SetShown(bool isShown) = 0;

    Engine::Event<> OnLoaded;
    Engine::Event<> OnLoadFailed;
    Engine::Event<PaidMicros> OnPaid;
};

/// Good for one showing. A listener may destroy it.
class AdMobAppOpenAd {
public:
    virtual ~AdMobAppOpenAd() = default;

    virtual bool CanShow() const = 0;
    virtual void Show() = 0;

    Engine::Event<> OnFailedToOpen;
    Engine::Event<> OnOpened;
    Engine::Event<PaidMicros> OnPaid;
    Engine::Event<> OnClosed;
};

/// The client of AdMob. Everything answers on a later frame. Lengths are density-independent pixels.
class AdMobClient {
public:
    static constexpr int MediumRectangleWidth = 300;
    static constexpr int MediumRectangleHeight = 250;

    virtual ~AdMobClient() = default;

    /// Holds for the answers of `Consent` too.
    virtual void RaiseEventsOnMainThread() = 0;
    virtual Engine::Task<> Initialize() = 0;
    /// Logical pixels to a density-independent one.
    virtual float DeviceScale() const = 0;

    /// An adaptive banner for an upright screen: as wide as that, at its bottom.
    virtual std::unique_ptr<AdMobView> CreateBanner(const std::string& adUnitId) = 0;
    /// Its top left corner counts from that of the safe area.
    virtual std::unique_ptr<AdMobView> CreateMediumRectangle(const std::string& adUnitId, int x, int y) = 0;

    // These give null if the load fails, and may throw if it can't even start.

    virtual Engine::Task<std::unique_ptr<AdMobAppOpenAd>> LoadAppOpenAd(std::string adUnitId) = 0;
    virtual Engine::Task<std::shared_ptr<NativeAd>> LoadNativeAd(std::string adUnitId) = 0;

    /// Raised whether or not the client is initialised.
    Engine::Event<AppState> OnAppStateChanged;
};

}  // namespace Platform
