/*
 * Turns a configuration value into text, with bool handled apart because fmt would write it in
 * lower case.
 */
#include "platform/remote_config.h"

#include <fmt/core.h>

namespace Platform {

std::string TextOf(const ConfigValue& value) {
    if (const bool* flag = std::get_if<bool>(&value)) return *flag ? "True" : "False";
    return std::visit([](const auto& plain) { return fmt::format("{}", plain); }, value);
}

}  // namespace Platform
