/*
 * Converts engine values to and from JSON by way of `Source` and `Sink`. Vectors and enumerations
 * have two forms, and the context's `isStoredRecord` picks between them: named axes and plain
 * numbers in a stored record, lists and member names elsewhere. `Rect` goes through the `Vec4`
 * codec and `LayerMask` through the one for `Layer`, so both follow that choice when read.
 */
#include "engine/content/codec.h"

#include <algorithm>
#include <charconv>

#include <fmt/core.h>

namespace Engine {
namespace {

constexpr std::array AxisNames{"x", "y", "z", "w"};

}  // namespace

void ReadVector(const Source& source, std::span<float> components) {
    if (source.Context().isStoredRecord) {
        // An axis that the record lacks keeps the value the caller passed in.
        for (size_t i = 0; i < components.size(); ++i) {
            if (source.Has(AxisNames[i])) components[i] = source.Member(AxisNames[i]).As<float>();
        }
    } else if (source.IsNumber()) {
        std::ranges::fill(components, source.As<float>());
    } else {
        // The last argument is the fewest numbers accepted: two for three components, otherwise
        // one for each.
        source.Numbers(components, components.size() == 3 ? 2 : components.size());
    }
}

void WriteVector(const Sink& sink, std::span<const float> components) {
    for (size_t i = 0; i < components.size(); ++i) {
        (sink.Context().isStoredRecord ? sink.Member(AxisNames[i]) : sink.Append()).Number(components[i]);
    }
}

void Codec<Color>::Read(const Source& source, Color& value) {
    // Starting at 1 makes a colour without alpha opaque, in the text form and in the list form
    // alike.
    std::array<float, 4> channels{1, 1, 1, 1};
    if (source.IsText()) {
        const std::string& text = source.Text();
        bool isValid = text.starts_with('#') && (text.size() == 7 || text.size() == 9);
        // Each pass takes the two digits at 2i + 1, past the '#'. "#FF8000" gives 255, 128 and 0,
        // so about (1, 0.502, 0), and the loop ends before alpha.
        for (size_t i = 0; isValid && 2 * i + 1 < text.size(); ++i) {
            const char* digits = text.data() + 2 * i + 1;
            uint8_t byte = 0;
            // Parsing must stop after both digits; in "1G" it stops after one, which makes the
            // text invalid.
            isValid = std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2;
            channels[i] = static_cast<float>(byte) / 255;
        }
        if (!isValid) source.Fail(fmt::format(R"(expected "#RRGGBB" or "#RRGGBBAA", found "{}")", text));
    } else {
        source.Numbers(channels, 3);
    }
    value = {channels[0], channels[1], channels[2], channels[3]};
}

void Codec<Color>::Write(const Sink& sink, Color value) {
    for (const float channel : {value.r, value.g, value.b, value.a}) sink.Append().Number(channel);
}

void Codec<Rect>::Read(const Source& source, Rect& value) {
    // One number is accepted too, and sets all four edges.
    const auto edges = source.As<Vec4>();
    value = {{edges.x, edges.y}, {edges.z, edges.w}};
}

void Codec<Rect>::Write(const Sink& sink, const Rect& value) {
    sink.Put(Vec4(value.min, value.max));
}

void Codec<LayerMask>::Read(const Source& source, LayerMask& value) {
    if (source.IsText() && source.Text() == "all") {
        value = LayerMask::All();
        return;
    }
    // The layers are gathered from nothing, so an empty list gives a mask with no layer.
    value = {0};
    for (const Layer layer : source.As<std::vector<Layer>>()) value = value | LayerMask::Of(layer);
}

void Codec<LayerMask>::Write(const Sink& sink, LayerMask value) {
    // Begun before any layer is appended, so that an empty mask is still written as a list.
    sink.BeginList();
    for (const Enumerator& layer : EnumeratorsOf<Layer>()) {
        if (value.Contains(static_cast<Layer>(layer.value))) sink.Append().Text(layer.name);
    }
}

int ReadEnum(const Source& source, std::span<const Enumerator> members) {
    // Not checked against the members, so a number that none of them has survives.
    if (source.Context().isStoredRecord && source.IsNumber()) return source.As<int>();
    std::string names;
    for (const Enumerator& member : members) {
        if (member.name == source.Text()) return member.value;
        // Gathered only for the message below; a match returns before it is used.
        names += fmt::format("{}{}", names.empty() ? "" : ", ", member.name);
    }
    source.Fail(fmt::format("\"{}\" is none of {}", source.Text(), names));
}

void WriteEnum(const Sink& sink, std::span<const Enumerator> members, int value) {
    const auto member = std::ranges::find(members, value, &Enumerator::value);
    // A value without a member has no name to write, so its number is written in either form.
    if (sink.Context().isStoredRecord || member == members.end()) {
        sink.Integer(value);
    } else {
        sink.Text(member->name);
    }
}

}  // namespace Engine
