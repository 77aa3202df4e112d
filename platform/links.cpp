/*
 * Checks an address and only then passes it to the platform's Launch; a refusal and a failed
 * launch end in the same warning.
 */
#include "platform/links.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/log.h"

namespace Platform {

bool Links::IsAllowed(std::string_view url) {
    const auto hasScheme = [url](std::string_view scheme) {
        return url.starts_with(scheme) && url != scheme;
    };
    // Unsigned, so that bytes from 0x80 up don't turn negative and pass for control characters.
    const auto isBlankOrControl = [](unsigned char c) { return c <= ' ' || c == '\x7f'; };
    return (hasScheme("https://") || hasScheme("market://")) && std::ranges::none_of(url, isBlankOrControl);
}

bool Links::Open(const std::string& url) {
    if (IsAllowed(url) && Launch(url)) return true;
    Engine::Log::Warning("the link {:?} was not opened", url);
    return false;
}

}  // namespace Platform
