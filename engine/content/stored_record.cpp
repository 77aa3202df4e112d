#include "engine/content/stored_record.h"

#include <nlohmann/json.hpp>

namespace Engine {

std::string WriteStored(const ValueType& type, const void* value, Properties properties) {
    const WriteContext context{.isStoredRecord = true, .skipsProperties = properties == Properties::Skip};
    Json json;
    type.write(Sink(json, context), value);
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void ReadStored(std::string_view text, const ValueType& type, void* value) {
    const ReadContext context{.place = TypeName(*type.id), .isStoredRecord = true};
    type.read(Source(ParseJson(text, context.place), context), value);
}

}  // namespace Engine
