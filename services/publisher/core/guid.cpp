/*
 * Makes a random id with libuuid and returns it as lower-case text.
 */
#include "services/publisher/core/guid.h"

#include <array>

#include <uuid.h>

namespace Vessa {

std::string NewGuid() {
    uuid_t bytes;
    uuid_generate_random(bytes);
    // UUID_STR_LEN counts the closing null, which ends the string returned below.
    std::array<char, UUID_STR_LEN> text{};
    uuid_unparse_lower(bytes, text.data());
    return text.data();
}

}  // namespace Vessa
