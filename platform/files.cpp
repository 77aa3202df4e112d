/*
 * Replaces a file through a complete draft beside it, so a write that throws never reaches the
 * rename and the old bytes stay.
 */
#include "platform/files.h"

namespace Platform {

void Files::Replace(const std::string& file, std::string_view bytes) {
    const std::string draft = file + ".new";
    Write(draft, bytes);
    Rename(draft, file);
}

}  // namespace Platform
