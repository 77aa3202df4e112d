#pragma once

#include "framework/prelude.h"

namespace Qelta::Template::Organization {

/// Where a tool or a dragged item acts: at its tip if it names one, or else at its own origin.
inline Vec3 FocusPosition(const Object* tip, const Object& self) {
    return tip ? tip->Position() : self.Position();
}

}  // namespace Qelta::Template::Organization
