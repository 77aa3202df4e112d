/*
 * Routes each request to the service registered for its ad format, once the network is
 * initialized. Without such a service, questions answer false and hiding does nothing.
 */
#include "services/ads/ad_network.h"

namespace Qelta::Logistic {

void AdNetwork::ShowAd(std::string adWhere, AdType adType, AdOptions options, AdClosed onClosed) {
    if (IAdService* service = Running(adType)) {
        service->ShowAd(std::move(adWhere), std::move(options), std::move(onClosed));
    } else if (onClosed) {
        // The callback is still intact here, as it is moved from only in the other branch. It runs
        // before ShowAd returns, so callers must be ready for it by then.
        onClosed();
    }
}

void AdNetwork::HideAd(AdType adType) {
    if (IAdService* service = Running(adType)) service->HideAd();
}

bool AdNetwork::IsAdLoaded(AdType adType) const {
    const IAdService* service = Running(adType);
    return service && service->IsLoaded();
}

bool AdNetwork::IsAdShow(AdType adType) const {
    const IAdService* service = Running(adType);
    return service && service->IsShow();
}

IAdService* AdNetwork::GetAdServiceByType(AdType adType) const {
    const auto found = _services.find(adType);
    return found != _services.end() ? found->second.get() : nullptr;
}

}  // namespace Qelta::Logistic
