#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/content/stored_record.h"

/// An object whose members may be anything.
template <>
struct Engine::Codec<Engine::Json> {
    static void Read(const Source& source, Json& object);
    static void Write(const Sink& sink, const Json& value);
};

/// JSON by way of the field table. The caller names the type: nothing in a text can. Any thread may call.
namespace Vessa::JsonUtil {

template <class T>
std::string ToJson(const T& value) {
    return Engine::ToJsonText(value);
}
std::string ToJson(const Engine::TypeInfo& type, const void* record);

/// Throws `Engine::ContentError` if the text is no `T`.
template <class T>
T FromJson(std::string_view text) {
    return Engine::FromJsonText<T>(text);
}

/// Nothing if there is no text, or it is no `T`.
template <class T>
std::optional<T> TryFromJson(const std::optional<std::string>& text) {
    try {
        return text ? std::optional<T>(std::in_place, FromJson<T>(*text)) : std::nullopt;
    } catch (const Engine::ContentError&) {
        return std::nullopt;
    }
}

}  // namespace Vessa::JsonUtil
