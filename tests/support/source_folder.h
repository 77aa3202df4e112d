#pragma once

#include <string>

namespace Testing {

/// The root of the checkout.
std::string SourceFolder();

}  // namespace Testing
