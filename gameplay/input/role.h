#pragma once

#include "framework/prelude.h"

namespace Qelta::Template::Organization {

/// The base of the roles that components play in a level. It leads from a role to the component that plays
/// it, so that no implementer has to.
class Role {
public:
    virtual ~Role() = default;

    Object& ThisGameObject() const { return dynamic_cast<const Component&>(*this).Self(); }
    /// The component's enabled flag.
    bool IsEnable() const { return dynamic_cast<const Component&>(*this).IsEnabled(); }
    void SetIsEnable(bool isEnabled) { dynamic_cast<Component&>(*this).SetEnabled(isEnabled); }
};

}  // namespace Qelta::Template::Organization
