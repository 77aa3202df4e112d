#pragma once

#include <string>
#include <string_view>

namespace Platform {

/// Hands addresses to the system's browser or store.
class Links {
public:
    virtual ~Links() = default;

    /// Only "https://" and "market://" addresses, without spaces or control characters.
    static bool IsAllowed(std::string_view url);
    /// False, with a warning in the log, if the address isn't allowed or nothing opens it.
    bool Open(const std::string& url);

    /// The address of the game's page in the store.
    virtual std::string StorePage() const = 0;

private:
    virtual bool Launch(const std::string& url) = 0;
};

}  // namespace Platform
