/*
 * Lists the machine's own IPv4 addresses as text, from the system's list of interfaces. The
 * loopback address is among them, and a failed query gives an empty list.
 */
#include "platform/desktop/desktop_network.h"

#include <array>

#include <arpa/inet.h>
#include <ifaddrs.h>

#include "engine/core/scope_guard.h"

namespace Platform::Desktop {

std::vector<std::string> DesktopNetwork::LocalAddresses() const {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return {};
    // The list is the caller's to free, and adding a string below may throw.
    const Engine::ScopeGuard release([first] { freeifaddrs(first); });

    std::vector<std::string> addresses;
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        // An interface may have no address at all, so the pointer is checked before the family is
        // read.
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET) continue;
        const in_addr& address = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr)->sin_addr;
        std::array<char, INET_ADDRSTRLEN> text{};
        addresses.emplace_back(inet_ntop(AF_INET, &address, text.data(), text.size()));
    }
    return addresses;
}

}  // namespace Platform::Desktop
