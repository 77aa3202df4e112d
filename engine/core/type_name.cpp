/*
 * Demangles a type's name and drops the scopes before any template arguments: `A::B<C::D>` gives
 * `B<C::D>`.
 */
#include "engine/core/type_name.h"

#include <boost/core/demangle.hpp>

namespace Engine {

std::string TypeName(const std::type_info& type) {
    const std::string full = boost::core::demangle(type.name());
    const size_t scope = full.rfind("::", full.find('<'));
    return scope == std::string::npos ? full : full.substr(scope + 2);
}

}  // namespace Engine
