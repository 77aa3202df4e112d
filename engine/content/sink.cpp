#include "engine/content/sink.h"

#include <array>
#include <charconv>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/tracked.h"

namespace Engine {

JsonWriter* Sink::Stream() const {
    if (_writer) _writer->CloseTo(_depth);
    return _writer;
}

void Sink::Bool(bool value) const {
    if (JsonWriter* writer = Stream()) return writer->Bool(value);
    *_json = value;
}

void Sink::Integer(int64_t value) const {
    if (JsonWriter* writer = Stream()) return writer->Integer(value);
    *_json = value;
}

void Sink::Number(double value) const {
    if (JsonWriter* writer = Stream()) return writer->Number(value);
    *_json = value;
}

void Sink::Number(float value) const {
    std::array<char, 32> digits{};
    const auto written = fmt::format_to_n(digits.data(), digits.size(), "{}", value);
    double widened = value;
    std::from_chars(digits.data(), written.out, widened);
    Number(widened);
}

void Sink::Text(std::string_view value) const {
    if (JsonWriter* writer = Stream()) return writer->String(value);
    *_json = value;
}

void Sink::Reference(Tracked* target) const {
    if (target) Text(_context->nameReference ? _context->nameReference(*target) : target->Path());
}

void Sink::BeginList() const {
    if (JsonWriter* writer = Stream()) return writer->BeginArray();
    *_json = Json::array();
}

// As in a tree, the first element or member makes a value a list or a map if it wasn't begun as one. A
// container one deeper than this value can only be its own, since adding this value closed all deeper.
Sink Sink::Append() const {
    if (_writer) {
        _writer->CloseTo(_depth + 1);
        if (_writer->Depth() == _depth) _writer->BeginArray();
        _writer->Slot();
        return {*_writer, *_context, _depth + 1};
    }
    return {_json->emplace_back(), *_context};
}

void Sink::BeginMap() const {
    if (JsonWriter* writer = Stream()) return writer->BeginObject();
    *_json = Json::object();
}

Sink Sink::Member(const std::string& key) const {
    if (_writer) {
        _writer->CloseTo(_depth + 1);
        if (_writer->Depth() == _depth) _writer->BeginObject();
        _writer->Key(key);
        return {*_writer, *_context, _depth + 1};
    }
    return {(*_json)[key], *_context};
}

}  // namespace Engine
