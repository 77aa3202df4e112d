/*
 * Finds content files in a list of folders and keeps one shared copy of each loaded asset, under
 * its type and name together. Typed requests end in `GetErased`, which runs the given loader on a
 * miss; for a configuration asset that loader calls `ReadConfiguration`, which goes through
 * `ReadJson`, `ReadFile` and `Locate`. Loads may nest, as one asset can ask for another, so an
 * entry exists as null until its loader returns.
 */
#include "engine/content/assets.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

namespace Engine {

namespace fs = std::filesystem;

Assets::Assets(std::vector<std::string> folders, const TypeRegistry& types)
    : _folders(std::move(folders)), _types(types) {}

// A use count of 1 means that only the map holds the asset. An entry still being loaded is null
// and counts 0, so it stays.
void Assets::ReleaseUnused() {
    // Releasing one asset may leave those that it held unused.
    while (std::erase_if(_loaded, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0) {
    }
}

void Assets::Clear() {
    _loaded.clear();
}

// Folders are tried in order, so a file in an earlier one hides its namesake in a later one.
std::optional<std::string> Assets::Locate(const std::string& file) const {
    const fs::path relative = fs::path(file).lexically_normal();
    // Normalising has folded inner steps, so a path that climbs out now starts with "..":
    // "a/../../b" has become "../b".
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") return std::nullopt;
    for (const std::string& folder : _folders) {
        std::error_code ignored;
        if (fs::is_regular_file(folder / relative, ignored)) return (folder / relative).string();
    }
    return std::nullopt;
}

std::string Assets::ReadFile(const std::string& file) const {
    const std::optional<std::string> path = Locate(file);
    if (!path) throw ContentError(file + ": there is no such file");
    const std::ifstream stream(*path, std::ios::binary);
    if (!stream) throw ContentError(file + ": the file can't be read");
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

Json Assets::ReadJson(const std::string& file) const {
    return ParseJson(ReadFile(file), file);
}

std::vector<std::string> Assets::List(const std::string& folder, const std::string& extension) const {
    // The set sorts the names and merges a file that several folders have.
    std::set<std::string> names;
    for (const std::string& root : _folders) {
        // With an error code, a folder that is missing under this root gives an empty iteration
        // instead of an exception.
        std::error_code ignored;
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(root) / folder, ignored)) {
            if (entry.path().extension() != extension) continue;
            names.insert(entry.path().lexically_relative(root).replace_extension().string());
        }
    }
    return {names.begin(), names.end()};
}

std::shared_ptr<AssetBase> Assets::GetErased(std::type_index type, const std::string& name,
                                             FunctionRef<std::shared_ptr<AssetBase>()> load) {
    // The null entry marks the load as running. Nested loads may insert others meanwhile, since a
    // map's iterators survive insertion.
    const auto [entry, isNew] = _loaded.try_emplace({type, name});
    if (!isNew && !entry->second) throw ContentError(name + " refers to itself");
    if (!isNew) return entry->second;
    try {
        entry->second = load();
    } catch (...) {
        // Without this the null would stay, and the next request would be reported as a
        // self-reference instead of trying again.
        _loaded.erase(entry);
        throw;
    }
    entry->second->_assetName = name;
    return entry->second;
}

void Assets::ReadConfiguration(const std::string& name, const TypeInfo& type, void* asset) const {
    const ReadContext context{.place = name + ".json"};
    Json json = ReadJson(context.place);
    const Source source(json, context);
    if (source.Member("type").Text() != type.name) source.FailAt("type", "expected \"" + type.name + "\"");
    // "type" only selects the class, so it is taken out before the fields are read.
    json.erase("type");
    type.Read(source, asset);
    type.Validate(source, asset);
}

}  // namespace Engine
