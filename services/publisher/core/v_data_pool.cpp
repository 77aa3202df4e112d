/*
 * Loads the stored texts into memory when made, and writes them back on request.
 */
#include "services/publisher/core/v_data_pool.h"

namespace Vessa {

VDataPool::VDataPool() {
    for (auto& [key, text] : file.Load<std::map<std::string, std::optional<std::string>>>()) {
        if (text) cache.Set(key, std::move(*text));
    }
}

void VDataPool::WriteFile() {
    // The snapshot is taken under the lock too, so an older one can't overwrite a newer.
    const std::scoped_lock lock(_fileMutex);
    file.Save(JsonUtil::ToJson(cache.Snapshot()));
}

}  // namespace Vessa
