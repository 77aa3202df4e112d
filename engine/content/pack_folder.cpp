#include "engine/content/pack_folder.h"

#include <filesystem>
#include <memory>

#include <SDL.h>

// The installed data folder as seen from the installed programs' folder; the build sets it from the
// install's layout.
#ifndef SNUG_INSTALLED_DATA
#define SNUG_INSTALLED_DATA "../share/snug"
#endif

namespace Engine {

namespace {

std::filesystem::path ProgramFolder() {
    const std::unique_ptr<char, decltype(&SDL_free)> programFolder(SDL_GetBasePath(), SDL_free);
    return programFolder ? programFolder.get() : "";
}

/// Without the trailing separator that `lexically_normal` leaves after "..".
std::string Normal(const std::filesystem::path& folder) {
    std::string text = folder.lexically_normal().string();
    if (text.size() > 1 && text.ends_with('/')) text.pop_back();
    return text;
}

}  // namespace

std::string GameFolder() {
    const std::filesystem::path programs = ProgramFolder();
    const std::filesystem::path built = programs / "..";
    const std::filesystem::path installed = programs / SNUG_INSTALLED_DATA;
    std::error_code error;
    if (!std::filesystem::is_directory(built / "content", error) &&
        std::filesystem::is_directory(installed / "content", error)) {
        return Normal(installed);
    }
    return Normal(built);
}

std::string PackFolder() {
    return GameFolder() + "/packs";
}

}  // namespace Engine
