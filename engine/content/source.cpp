/*
 * Reads parsed JSON through light views that point to the value and its context, so both must
 * outlive them. Stepping into a list or map yields another view with a longer field path, and a
 * request that doesn't match the value throws a `ContentError` with the place and that path. The
 * fault climbs to the nearest `Attempt`, which logs it for content and lets it through for stored
 * records.
 */
#include "engine/content/source.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace Engine {

Json ParseJson(std::string_view text, const std::string& place) {
    // Copying and printing JSON recurse, so its depth has a limit.
    constexpr int Deepest = 200;
    try {
        return Json::parse(text, [&](int depth, Json::parse_event_t, Json&) {
            if (depth > Deepest) throw ContentError(place + ": nested too deeply");
            return true;
        });
    } catch (const Json::exception& error) {
        const std::string_view message = error.what();
        // The library's messages start with an identifier in brackets, which the cut at the first
        // space removes. Without a space, npos + 1 wraps to 0 and the whole text stays.
        throw ContentError(fmt::format("{}: {}", place, message.substr(message.find(' ') + 1)));
    }
}

Source::Source(const Json& json, const ReadContext& context, std::string field)
    : _json(&json), _context(&context), _field(std::move(field)) {}

bool Source::IsNull() const {
    return _json->is_null();
}

bool Source::IsNumber() const {
    return _json->is_number();
}

bool Source::IsText() const {
    return _json->is_string();
}

bool Source::IsList() const {
    return _json->is_array();
}

bool Source::IsMap() const {
    return _json->is_object();
}

bool Source::Bool() const {
    Expect(_json->is_boolean(), "true or false");
    return _json->get<bool>();
}

double Source::Number() const {
    Expect(IsNumber(), "a number");
    const auto number = _json->get<double>();
    // The limit is that of a float, so the cast in `Numbers` can't overflow.
    if (std::abs(number) > std::numeric_limits<float>::max()) Fail("the number is out of range");
    return number;
}

int64_t Source::Integer(int64_t min, int64_t max) const {
    Expect(_json->is_number_integer(), "a whole number");
    const auto number = _json->get<int64_t>();
    // An unsigned value above the int64_t maximum turns negative in the conversion:
    // 18446744073709551615 becomes -1, which a range starting at -1 would let through.
    const bool hasWrapped = _json->is_number_unsigned() && number < 0;
    if (hasWrapped || number < min || number > max) Fail("the number is out of range");
    return number;
}

const std::string& Source::Text() const {
    Expect(IsText(), "a text");
    return _json->get_ref<const std::string&>();
}

void Source::Numbers(std::span<float> numbers, size_t atLeast) const {
    Expect(IsList() && Size() >= atLeast && Size() <= numbers.size(),
           atLeast == numbers.size() ? fmt::format("a list of {} numbers", atLeast)
                                     : fmt::format("a list of {} or {} numbers", atLeast, numbers.size()));
    // With room for 3 and `atLeast` 2, a list of 2 leaves numbers[2] alone. A bad element throws
    // after those before it have been stored.
    for (size_t i = 0; i < Size(); ++i) numbers[i] = static_cast<float>(At(i).Number());
}

size_t Source::Size() const {
    Expect(IsList(), "a list");
    return _json->size();
}

Source Source::At(size_t index) const {
    if (index >= Size()) Fail("the list is too short");
    return {(*_json)[index], *_context, fmt::format("{}[{}]", _field, index)};
}

bool Source::Has(std::string_view key) const {
    Expect(IsMap(), "{...}");
    return _json->contains(key);
}

Source Source::Member(std::string_view key) const {
    if (!Has(key)) FailAt(key, "is required");
    return {*_json->find(key), *_context, FieldOf(key)};
}

void Source::ForEachMember(FunctionRef<void(const std::string&, const Source&)> visit) const {
    Expect(IsMap(), "{...}");
    for (const auto& [key, value] : _json->get_ref<const Json::object_t&>()) {
        visit(key, Source(value, *_context, FieldOf(key)));
    }
}

Object& Source::FindObject(const std::string& wanted, ReadContext::Filter fits) const {
    const std::string& reference = Text();
    if (!_context->findObject) Fail("only a scene or a template can refer to an object");
    try {
        if (Object* found = _context->findObject(reference, fits)) return *found;
    } catch (const ContentError& error) {
        // Thrown anew, so that the message gains the place and field of this reference.
        Fail(error.what());
    }
    Fail(fmt::format("there is no {} at \"{}\"", wanted, reference));
}

void Source::Fail(const std::string& problem) const {
    throw ContentError(_context->place + (_field.empty() ? "" : ": " + _field) + ": " + problem);
}

void Source::FailAt(std::string_view key, const std::string& problem) const {
    // This view serves only to build the field path, as the member itself may be missing.
    Source(*_json, *_context, FieldOf(key)).Fail(problem);
}

void Source::Attempt(FunctionRef<void()> read) const {
    if (_context->isStoredRecord) return read();
    try {
        read();
    } catch (const ContentError& error) {
        Log::Error("{}", error.what());
    } catch (const std::exception& error) {
        // A fault of another type doesn't say where it arose. `Fail` turns it into a
        // `ContentError` that does, and the inner call logs that.
        Attempt([&] { Fail(error.what()); });
    }
}

void Source::Expect(bool holds, std::string_view expected) const {
    constexpr size_t LongestQuote = 40;
    if (holds) return;
    // Escaping to ASCII keeps the cut at 40 bytes from splitting a character, and invalid UTF-8 is
    // replaced where `dump` would otherwise throw.
    const std::string found = _json->dump(-1, ' ', true, Json::error_handler_t::replace);
    Fail(fmt::format("expected {}, found {}", expected, found.substr(0, LongestQuote)));
}

std::string Source::FieldOf(std::string_view key) const {
    return _field.empty() ? std::string(key) : fmt::format("{}.{}", _field, key);
}

}  // namespace Engine
