#pragma once

namespace Qelta::Logistic {

enum class AdType {
    Banner,
    Interstitial,
    Reward,
    AppOpenAd,
    CollapsibleBanner,
    MediumRectangle,
    RewardedInterstitial,
    Native,
    IconAudioAd,  ///< no network serves it
};

}  // namespace Qelta::Logistic
