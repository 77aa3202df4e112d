#pragma once

#include "engine/content/type_registry.h"

namespace Testing {

/// The game's types, and the `Toy` of the scene "Workbench".
const Engine::TypeRegistry& WorkbenchTypes();

}  // namespace Testing
