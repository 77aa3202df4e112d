/*
 * Makes a uniquely named folder under the system's temporary one, and removes it on destruction.
 */
#include "platform/desktop/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace Platform::Desktop {

namespace fs = std::filesystem;

TempFolder::TempFolder() : _path(fs::temp_directory_path() / "snug-XXXXXX") {
    // `mkdtemp` replaces the six X's in place, so `_path` then holds the real name.
    if (!mkdtemp(_path.data())) throw std::runtime_error("can't make " + _path);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // Taking the error code keeps `remove_all` from throwing out of the destructor.
    fs::remove_all(_path, ignored);
}

void TempFolder::Write(const std::string& file, std::string_view bytes) const {
    const fs::path path = fs::path(_path) / file;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace Platform::Desktop
