/*
 * Lets free-form JSON pass through the engine's field tables, and turns a record whose type is
 * known only at run time into text. Reading takes the raw value whole; writing walks it
 * recursively.
 */
#include "services/publisher/core/json_util.h"

#include <nlohmann/json.hpp>

using namespace Engine;

void Engine::Codec<Json>::Read(const Source& source, Json& object) {
    // Lists and plain values are refused here, though they may appear as members inside the
    // object.
    if (!source.IsMap()) source.Fail("expected an object");
    object = source.Raw();
}

void Engine::Codec<Json>::Write(const Sink& sink, const Json& value) {
    if (value.is_object()) {
        // Called before the loop, so an empty object is still written as one.
        sink.BeginMap();
        for (const auto& [key, member] : value.items()) Write(sink.Member(key), member);
    } else if (value.is_array()) {
        sink.BeginList();
        for (const Json& element : value) Write(sink.Append(), element);
    } else if (value.is_string()) {
        sink.Text(value.get_ref<const std::string&>());
    } else if (value.is_boolean()) {
        sink.Bool(value.get<bool>());
    } else if (value.is_number_integer()) {
        // Tested before is_number, which is true for integers as well, so 3 doesn't turn into a
        // floating-point number.
        sink.Integer(value.get<int64_t>());
    } else if (value.is_number()) {
        sink.Number(value.get<double>());
    }
}

std::string Vessa::JsonUtil::ToJson(const TypeInfo& type, const void* record) {
    const WriteContext context{.isStoredRecord = true};
    Json json;
    type.Write(Sink(json, context), record);
    return ToJson(json);
}
