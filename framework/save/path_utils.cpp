/*
 * Builds the save folder's path within the data folder, making the folder first if asked.
 */
#include "framework/save/path_utils.h"

#include "engine/world/world.h"
#include "platform/files.h"

namespace Orbkit::PathUtils {

std::string GetSaveFolderPath(bool autoCreate) {
    auto& files = Engine::Service<Platform::Files>();
    const std::string name(SAVE_FOLDER_NAME);
    if (autoCreate) files.MakeFolder(name);
    return files.DataFolder() + "/" + name;
}

}  // namespace Orbkit::PathUtils
