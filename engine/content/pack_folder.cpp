#include "engine/content/pack_folder.h"

#include <memory>

#include <SDL.h>

namespace Engine {

std::string PackFolder() {
    const std::unique_ptr<char, decltype(&SDL_free)> programFolder(SDL_GetBasePath(), SDL_free);
    return std::string(programFolder ? programFolder.get() : "") + "../packs";
}

}  // namespace Engine
