/*
 * Throws for `Ref`; the default argument makes `where` the calling function.
 */
#include "engine/core/ref.h"

#include <stdexcept>

namespace Engine {

void ThrowEmpty(std::source_location where) {
    throw std::logic_error(std::string("used an empty reference: ") + where.function_name());
}

}  // namespace Engine
