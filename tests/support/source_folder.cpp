/*
 * Gives the path that the build sets in `SNUG_SOURCE_DIR`.
 */
#include "tests/support/source_folder.h"

namespace Testing {

std::string SourceFolder() {
    return SNUG_SOURCE_DIR;
}

}  // namespace Testing
