/*
 * Declares a network whose reachability and hosts are whatever the settings say, while its local
 * addresses are the machine's real ones, even when set offline.
 */
#pragma once

#include "platform/desktop/settings.h"
#include "platform/network.h"

namespace Platform::Desktop {

class DesktopNetwork final : public Network {
public:
    explicit DesktopNetwork(const Settings& settings) : _settings(settings) {}

    bool IsReachable() const override { return _settings.online; }
    std::vector<std::string> LocalAddresses() const override;
    const Hosts& GetHosts() const override { return _settings.hosts; }

private:
    const Settings& _settings;
};

}  // namespace Platform::Desktop
