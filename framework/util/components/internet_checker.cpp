/*
 * An endless coroutine hands each poll's answer to the setter, which raises the event only on a
 * change; a first poll that finds no network therefore raises nothing.
 */
#include "framework/util/components/internet_checker.h"

#include "framework/util/device_info.h"

namespace Orbkit {

void InternetChecker::SetInternetStatus(bool isReachable) {
    if (std::exchange(_internetStatus, isReachable) != isReachable) OnStatusChanged.Raise(isReachable);
}

void InternetChecker::OnStart() {
    if (!IsDuplicate()) Run(Poll());
}

Task<> InternetChecker::Poll() {
    constexpr double IntervalSeconds = 1;
    while (true) {
        SetInternetStatus(DeviceInfo::HasInternet());
        co_await DelayRealtime(IntervalSeconds);
    }
}

}  // namespace Orbkit
