#pragma once

#include "framework/prelude.h"

namespace Orbkit {

/// Marks the object that an editor selects when anything below it is picked.
class SelectionBase final : public Component {};

}  // namespace Orbkit
