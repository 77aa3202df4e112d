#pragma once

#include <memory>

#include "framework/prelude.h"

namespace Engine {
class Graphic;
class Image;
class Text;
}  // namespace Engine

namespace Platform {
class NativeAd;
}

namespace Qelta::Game {

/// A native ad among the home screen's things: a waiting face until an ad has come, then its icon and
/// headline, which count its taps.
class LevelSelectionCell_NativeAd final : public Component {
public:
    static void Describe(Type<LevelSelectionCell_NativeAd>& type);

    /// Asks for an ad once the ad client has started.
    void ShowNativeAd();
    void RequestNativeAd();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnAppQuit() override { _isApplicationQuit = true; }
    void OnNativeAdLoaded(Component& owner, std::shared_ptr<Platform::NativeAd> ad);

    Ref<Graphic> emptyGraphic;
    Ref<Object> gojAdLoaded;
    Ref<Object> gojAdLoading;
    Ref<Image> iconImg;
    Ref<Text> textHeadline;

    bool _isRequestNativeAd = false;
    bool _isApplicationQuit = false;
    bool _adsLoaded = false;
    Job _waitForClient;
    Job _request;
    std::shared_ptr<Platform::NativeAd> _ad;
};

}  // namespace Qelta::Game
