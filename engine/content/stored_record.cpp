/*
 * Writes and reads single records through the functions that their `ValueType` supplies, in a
 * context marked as a stored record.
 */
#include "engine/content/stored_record.h"

#include <nlohmann/json.hpp>

namespace Engine {

std::string WriteStored(const ValueType& type, const void* value, Properties properties) {
    JsonWriter writer;
    // The text is copied out here, before the writer is destroyed.
    return WriteStored(writer, type, value, properties);
}

const std::string& WriteStored(JsonWriter& writer, const ValueType& type, const void* value,
                               Properties properties) {
    const WriteContext context{.isStoredRecord = true, .skipsProperties = properties == Properties::Skip};
    writer.Clear();
    type.write(Sink(writer, context), value);
    return writer.Finish();
}

void ReadStored(std::string_view text, const ValueType& type, void* value) {
    const ReadContext context{.place = TypeName(*type.id), .isStoredRecord = true};
    // The parsed JSON is a temporary that lasts until this statement ends, which covers the whole
    // read.
    type.read(Source(ParseJson(text, context.place), context), value);
}

}  // namespace Engine
