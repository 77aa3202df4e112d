#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/content/asset.h"
#include "engine/content/type.h"
#include "engine/core/log.h"
#include "engine/world/world.h"

namespace Engine {

class TypeRegistry;

/// The content folders, and the assets that have been loaded from them.
class Assets {
public:
    Assets(std::vector<std::string> folders, const TypeRegistry& types);

    /// The one shared copy of an asset. Throws `ContentError` if it is missing or can't be read.
    template <class T>
    Asset<T> Get(const std::string& name) {
        return std::static_pointer_cast<T>(GetErased(typeid(T), name, [&]() -> std::shared_ptr<AssetBase> {
            if constexpr (requires { T::Load(name); }) {
                return T::Load(name);
            } else {
                auto asset = std::make_shared<T>();
                ReadConfiguration(name, TypeOf<T>(), asset.get());
                return asset;
            }
        }));
    }

    /// Forgets the assets that nothing else holds.
    void ReleaseUnused();
    void Clear();
    size_t LoadedCount() const { return _loaded.size(); }

    // Files, by their path within the content. No such path leads out of it.

    /// Where a file is on disk, if it exists.
    std::optional<std::string> Locate(const std::string& file) const;
    /// These two throw `ContentError`.
    std::string ReadFile(const std::string& file) const;
    Json ReadJson(const std::string& file) const;
    /// The files in and below a folder ("" for all) that end in `extension`, without it, sorted.
    std::vector<std::string> List(const std::string& folder, const std::string& extension) const;

    const TypeRegistry& Types() const { return _types; }

private:
    using Key = std::pair<std::type_index, std::string>;

    std::shared_ptr<AssetBase> GetErased(std::type_index type, const std::string& name,
                                         FunctionRef<std::shared_ptr<AssetBase>()> load);
    void ReadConfiguration(const std::string& name, const TypeInfo& type, void* asset) const;

    std::vector<std::string> _folders;
    const TypeRegistry& _types;
    std::map<Key, std::shared_ptr<AssetBase>> _loaded;  // null while it is being loaded
};

/// An asset by name; empty, with an error in the log, if it can't be had.
template <class T>
Asset<T> LoadAsset(const std::string& name) {
    try {
        return Service<Assets>().Get<T>(name);
    } catch (const ContentError& error) {
        Log::Error("{}", error.what());
        return {};
    }
}

/// An asset's name, or null. A configuration asset that has one user can also be written in place.
template <class T>
struct Codec<Asset<T>> {
    static void Read(const Source& source, Asset<T>& asset) {
        asset = nullptr;
        if (source.IsNull()) return;
        if constexpr (Record<T>) {
            if (source.IsMap()) {
                auto inPlace = std::make_shared<T>();
                Codec<T>::Read(source, *inPlace);
                asset = std::move(inPlace);
                return;
            }
        }
        const std::string& name = source.Text();
        try {
            asset = Service<Assets>().Get<T>(name);
        } catch (const ContentError& error) {
            source.Fail(error.what());
        }
    }

    static void Write(const Sink& sink, const Asset<T>& asset) {
        if (asset) sink.Text(asset->AssetName());
    }
};

}  // namespace Engine
