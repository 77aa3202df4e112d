/*
 * Declares the SDK's own runtime error, which carries just a message.
 */
#pragma once

#include <stdexcept>

namespace Vessa {

struct VSdkException : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace Vessa
