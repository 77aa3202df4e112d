#pragma once

#include <string>

namespace Vessa {

/// 32 lower-case hexadecimal digits in groups of 8-4-4-4-12. It owes nothing to the world's seed, so two
/// runs with one seed never share an id.
std::string NewGuid();

}  // namespace Vessa
