/*
 * Keeps the preferences in a map and writes the whole map to one JSON file at each change. The
 * constructor fills the map from that file; later reads are answered from memory. Setters and
 * removal all go through `Change`.
 */
#include "platform/desktop/file_preferences.h"

#include <nlohmann/json.hpp>

#include "engine/content/source.h"
#include "engine/core/log.h"

namespace Platform::Desktop {

using namespace Engine;

namespace {

constexpr const char* FileName = "preferences.json";

}  // namespace

FilePreferences::FilePreferences(Files& files) : _files(files) {
    try {
        const Json stored = ParseJson(_files.Read(FileName).value_or("{}"), FileName);
        for (const auto& [key, value] : stored.items()) {
            // Values of other types, such as true or 1.5, are left out, so they vanish from the
            // file at the next change.
            if (value.is_number_integer()) _values[key] = value.get<int>();
            if (value.is_string()) _values[key] = value.get<std::string>();
        }
    } catch (const std::runtime_error& error) {
        Log::Warning("the preferences start afresh: {}", error.what());
    }
}

template <class T>
T FilePreferences::Get(const std::string& key, const T& fallback) const {
    const std::scoped_lock lock(_mutex);
    const auto found = _values.find(key);
    // A value of the other type counts as missing: with the text "7" stored, `GetInt(key, 5)`
    // gives 5, though `Has` gives true.
    const T* value = found == _values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

bool FilePreferences::Has(const std::string& key) const {
    const std::scoped_lock lock(_mutex);
    return _values.contains(key);
}

int FilePreferences::GetInt(const std::string& key, int fallback) const {
    return Get(key, fallback);
}

std::string FilePreferences::GetString(const std::string& key, const std::string& fallback) const {
    return Get(key, fallback);
}

bool FilePreferences::SetInt(const std::string& key, int value) {
    return Change(key, value);
}

bool FilePreferences::SetString(const std::string& key, const std::string& value) {
    return Change(key, value);
}

bool FilePreferences::Remove(const std::string& key) {
    return Change(key, std::nullopt);
}

bool FilePreferences::Change(const std::string& key, const std::optional<Value>& value) {
    // Held through the write as well, so that the file gets the changes in the map's order.
    const std::scoped_lock lock(_mutex);
    if (value) {
        _values[key] = *value;
    } else {
        _values.erase(key);
    }

    Json stored = Json::object();
    for (const auto& entry : _values) {
        std::visit([&](const auto& held) { stored[entry.first] = held; }, entry.second);
    }
    try {
        // Bytes that aren't UTF-8 are replaced; `dump` would otherwise throw an error that the
        // catch below doesn't take.
        _files.Replace(FileName, stored.dump(2, ' ', false, Json::error_handler_t::replace));
        return true;
    } catch (const FileError& error) {
        Log::Warning("the preferences weren't stored: {}", error.what());
        // The map keeps the change, so the next successful write stores it.
        return false;
    }
}

}  // namespace Platform::Desktop
