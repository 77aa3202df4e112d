/*
 * Looks up by name the types that content may use. One map holds both kinds, told apart by
 * `loadAsset`, which is null for a component.
 */
#include "engine/content/type_registry.h"

#include <stdexcept>

namespace Engine {

const TypeInfo* TypeRegistry::FindComponent(std::string_view name) const {
    const auto found = _entries.find(name);
    return found != _entries.end() && !found->second.loadAsset ? found->second.type : nullptr;
}

bool TypeRegistry::HasComponentClass(std::string_view name) const {
    for (const auto& [key, entry] : _entries) {
        // Walks up the base chain, since a class that is only a base has no entry of its own.
        for (const TypeInfo* type = entry.type; type && !entry.loadAsset; type = type->base) {
            if (type->name == name) return true;
        }
    }
    return false;
}

TypeRegistry::AssetLoader TypeRegistry::FindAssetLoader(std::string_view typeName) const {
    const auto found = _entries.find(typeName);
    return found != _entries.end() ? found->second.loadAsset : nullptr;
}

void TypeRegistry::Insert(Entry entry) {
    // `try_emplace` keeps an existing entry, so adding a type twice is harmless.
    const auto [place, isNew] = _entries.try_emplace(entry.type->name, entry);
    if (place->second.type != entry.type) throw std::logic_error("two types are named " + entry.type->name);
}

}  // namespace Engine
