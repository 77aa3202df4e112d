#pragma once

#include <string>

#include "engine/content/json.h"

namespace Engine {

/// Replaces each use of a template in an object tree with the template's own tree, overridden as the use
/// says. Faults are logged. Every node of the result is a map with a "name" and a list of "children".
Json ExpandTemplates(const Json& tree, const std::string& file);

}  // namespace Engine
