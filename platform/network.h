#pragma once

#include <string>
#include <vector>

namespace Platform {

/// The base addresses of the outside services. A request to one that is empty fails at once.
struct Hosts {
    std::string collectorUrl;
    std::string gatewayUrl;
    std::string geoUrl;
    std::string spreadsheetUrl;
};

/// Any thread may ask.
class Network {
public:
    virtual ~Network() = default;

    virtual bool IsReachable() const = 0;
    /// The device's own IPv4 addresses, in dotted form.
    virtual std::vector<std::string> LocalAddresses() const = 0;
    virtual const Hosts& GetHosts() const = 0;
};

}  // namespace Platform
