#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/content/assets.h"
#include "engine/content/type.h"

namespace Engine {

/// The components and the configuration assets that content can name.
class TypeRegistry {
public:
    /// Loads the asset of that name, or throws `ContentError`.
    using AssetLoader = void (*)(const std::string& name);

    template <class... Types>
    void Add() {
        (AddOne<Types>(), ...);
    }

    const TypeInfo* FindComponent(std::string_view name) const;
    /// Also true for a class that is only the base of others.
    bool HasComponentClass(std::string_view name) const;
    AssetLoader FindAssetLoader(std::string_view typeName) const;

private:
    struct Entry {
        const TypeInfo* type;
        AssetLoader loadAsset;
    };

    template <class T>
    void AddOne() {
        if constexpr (std::is_base_of_v<Component, T>) {
            Insert({&TypeOf<T>(), nullptr});
        } else {
            Insert({&TypeOf<T>(), [](const std::string& name) { Service<Assets>().Get<T>(name); }});
        }
    }

    void Insert(Entry entry);

    std::map<std::string, Entry, std::less<>> _entries;
};

}  // namespace Engine
