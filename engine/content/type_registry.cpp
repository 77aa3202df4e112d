#include "engine/content/type_registry.h"

#include <stdexcept>

namespace Engine {

const TypeInfo* TypeRegistry::FindComponent(std::string_view name) const {
    const auto found = _entries.find(name);
    return found != _entries.end() && !found->second.loadAsset ? found->second.type : nullptr;
}

TypeRegistry::AssetLoader TypeRegistry::FindAssetLoader(std::string_view typeName) const {
    const auto found = _entries.find(typeName);
    return found != _entries.end() ? found->second.loadAsset : nullptr;
}

void TypeRegistry::Insert(Entry entry) {
    const auto [place, isNew] = _entries.try_emplace(entry.type->name, entry);
    if (place->second.type != entry.type) throw std::logic_error("two types are named " + entry.type->name);
}

}  // namespace Engine
