#pragma once

#include "framework/prelude.h"
#include "framework/util/time/date_time.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

/// Coins for a rewarded ad, once a day; in between it counts down to the next time.
class CoinWatchAdsGroup final : public Engine::Component {
public:
    static constexpr int SECONDS_PER_DAY = 86400;

    static void Describe(Engine::Type<CoinWatchAdsGroup>& type);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnLastTimeWatchAdsToGetCoinChanged();
    void OnButtonClick();
    static void Credit();

    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::Text> _rewardCointText;
    Engine::Ref<Engine::Object> _bgImage;
    Engine::Ref<Engine::Text> _countdownText;
    Orbkit::DateTime _lastTimeWatchAds;
    bool _canWatchAds = false;
};
