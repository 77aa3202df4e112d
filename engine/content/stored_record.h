#pragma once

#include <string>
#include <string_view>

#include "engine/content/json_writer.h"
#include "engine/content/type.h"

namespace Engine {

enum class Properties { Include, Skip };

std::string WriteStored(const ValueType& type, const void* value,
                        Properties properties = Properties::Include);
/// The same text, in the writer's memory: written again and again, a record allocates nothing once that has
/// grown to its size.
const std::string& WriteStored(JsonWriter& writer, const ValueType& type, const void* value,
                               Properties properties = Properties::Include);
void ReadStored(std::string_view text, const ValueType& type, void* value);

/// A record as compact JSON: its fields in the table's order, enumerations as numbers.
template <class T>
std::string ToJsonText(const T& record) {
    return WriteStored(ValueTypeOf<T>(), &record);
}

/// Reads a record from outside the game. Missing and null members keep their defaults, and unknown ones
/// are passed over; bad JSON or a value of the wrong type throws `ContentError`. Nothing is logged.
template <class T>
T FromJsonText(std::string_view text) {
    T record{};
    ReadStored(text, ValueTypeOf<T>(), &record);
    return record;
}

}  // namespace Engine
