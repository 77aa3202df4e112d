/*
 * Holds what the ad services share: the stored show request, its one-time closing callback and the
 * single delayed reload.
 */
#include "services/ads/ad_service.h"

#include "framework/util/invoker.h"

namespace Qelta::Logistic {

void BaseAdService::ShowAd(std::string adWhere, AdOptions options, AdClosed onClosed) {
    _adWhere = std::move(adWhere);
    Options = std::move(options);
    OnClosed = std::move(onClosed);
}

void BaseAdService::RunOnClosed() {
    // The member is emptied before the call, so a callback that asks for another ad can store its
    // own.
    if (const AdClosed onClosed = std::exchange(OnClosed, {})) onClosed();
}

void BaseAdService::LoadAdAfter(float seconds) {
    Invoker::StopInvoke(_crDelayLoadAd);
    _crDelayLoadAd = InvokeDelay(Invoker::I(), seconds, WhileAlive(*this, [this] { LoadAd(); }));
}

}  // namespace Qelta::Logistic
