#include "engine/content/sink.h"

#include <charconv>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/tracked.h"

namespace Engine {

void Sink::Bool(bool value) const {
    *_json = value;
}

void Sink::Integer(int64_t value) const {
    *_json = value;
}

void Sink::Number(double value) const {
    *_json = value;
}

void Sink::Number(float value) const {
    const std::string digits = fmt::format("{}", value);
    double widened = value;
    std::from_chars(digits.data(), digits.data() + digits.size(), widened);
    *_json = widened;
}

void Sink::Text(std::string_view value) const {
    *_json = value;
}

void Sink::Reference(Tracked* target) const {
    if (target) Text(_context->nameReference ? _context->nameReference(*target) : target->Path());
}

void Sink::BeginList() const {
    *_json = Json::array();
}

Sink Sink::Append() const {
    return {_json->emplace_back(), *_context};
}

void Sink::BeginMap() const {
    *_json = Json::object();
}

Sink Sink::Member(const std::string& key) const {
    return {(*_json)[key], *_context};
}

}  // namespace Engine
