#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Orbkit {

// Both throw `std::runtime_error` if libcrypto can't be loaded.

/// Padded, and without line breaks.
std::string ToBase64(std::string_view bytes);
/// Nothing if the text isn't Base64.
std::optional<std::string> FromBase64(std::string_view text);

}  // namespace Orbkit
