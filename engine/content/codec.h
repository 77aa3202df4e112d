#pragma once

#include <array>
#include <concepts>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include <boost/describe/enumerators.hpp>

#include "engine/content/type_info.h"
#include "engine/core/type_name.h"
#include "engine/scene/component.h"

namespace Engine {

/// How values of a type are read from JSON and written to it. Specialise it for a new kind of field:
///
///     static void Read(const Source&, T&);         // throws by way of Source::Fail
///     static void Write(const Sink&, const T&);
///     static void Copy(T&, const T&, Remap);       // only if it can hold a Ref
///     static T Blend(const T&, const T&, float);   // only if it can be animated smoothly
template <class T>
struct Codec;

/// A plain struct with a `Describe`.
template <class T>
concept Record = requires { &T::Describe; } && !std::is_base_of_v<Tracked, T>;

template <class T>
void CopyValue(T& to, const T& from, Remap remap) {
    if constexpr (requires { Codec<T>::Copy(to, from, remap); }) {
        Codec<T>::Copy(to, from, remap);
    } else {
        to = from;
    }
}

template <class T>
bool IsEmptyValue(const T& value) {
    if constexpr (requires { value.empty(); }) {
        return value.empty();
    } else if constexpr (std::is_class_v<T> && std::is_constructible_v<bool, T>) {
        return !value;
    } else {
        return false;
    }
}

template <class T>
constexpr decltype(ValueType::blend) BlendFunction() {
    if constexpr (requires { &Codec<T>::Blend; }) {
        return [](void* to, const void* a, const void* b, float t) {
            *static_cast<T*>(to) = Codec<T>::Blend(*static_cast<const T*>(a), *static_cast<const T*>(b), t);
        };
    } else {
        return nullptr;
    }
}

template <>
struct Codec<bool> {
    static void Read(const Source& source, bool& value) { value = source.Bool(); }
    static void Write(const Sink& sink, bool value) { sink.Bool(value); }
};

template <std::signed_integral T>
struct Codec<T> {
    static void Read(const Source& source, T& value) {
        value = static_cast<T>(source.Integer(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    }
    static void Write(const Sink& sink, T value) { sink.Integer(value); }
};

template <std::floating_point T>
struct Codec<T> {
    static void Read(const Source& source, T& value) { value = static_cast<T>(source.Number()); }
    static void Write(const Sink& sink, T value) { sink.Number(value); }
    static T Blend(T a, T b, float t) { return a + (b - a) * t; }
};

template <>
struct Codec<std::string> {
    static void Read(const Source& source, std::string& value) { value = source.Text(); }
    static void Write(const Sink& sink, const std::string& value) { sink.Text(value); }
};

/// [x, y], [x, y, z] or [x, y, z, w], where a z may be left out; or one number for all.
/// A stored record has {"x": ..., "y": ...} instead.
void ReadVector(const Source& source, std::span<float> components);
void WriteVector(const Sink& sink, std::span<const float> components);

template <glm::length_t N>
struct Codec<glm::vec<N, float>> {
    using Vector = glm::vec<N, float>;
    static void Read(const Source& source, Vector& value) { ReadVector(source, {&value.x, N}); }
    static void Write(const Sink& sink, const Vector& value) { WriteVector(sink, {&value.x, N}); }
    static Vector Blend(Vector a, Vector b, float t) { return a + (b - a) * t; }
};

/// "#RRGGBB", "#RRGGBBAA", or three or four numbers from 0 to 1.
template <>
struct Codec<Color> {
    static void Read(const Source& source, Color& value);
    static void Write(const Sink& sink, Color value);
    static Color Blend(Color a, Color b, float t) {
        return Color::FromVector(glm::mix(a.ToVector(), b.ToVector(), t));
    }
};

/// [left, bottom, right, top].
template <>
struct Codec<Rect> {
    static void Read(const Source& source, Rect& value);
    static void Write(const Sink& sink, const Rect& value);
};

template <>
struct Codec<LayerMask> {
    static void Read(const Source& source, LayerMask& value);
    static void Write(const Sink& sink, LayerMask value);
};

struct Enumerator {
    std::string_view name;
    int value;
};

/// The members of an enumeration declared with `BOOST_DESCRIBE_ENUM` or `BOOST_DEFINE_ENUM_CLASS`.
template <class E>
std::span<const Enumerator> EnumeratorsOf() {
    static constexpr auto All = []<template <class...> class List, class... Members>(List<Members...>) {
        return std::array{Enumerator{Members::name, static_cast<int>(Members::value)}...};
    }(boost::describe::describe_enumerators<E>());
    return All;
}

/// A member's name; in a stored record its number, which needn't be a member's.
int ReadEnum(const Source& source, std::span<const Enumerator> members);
void WriteEnum(const Sink& sink, std::span<const Enumerator> members, int value);

template <class E>
    requires std::is_enum_v<E>
struct Codec<E> {
    static void Read(const Source& source, E& value) {
        value = static_cast<E>(ReadEnum(source, EnumeratorsOf<E>()));
    }
    static void Write(const Sink& sink, E value) {
        WriteEnum(sink, EnumeratorsOf<E>(), static_cast<int>(value));
    }
};

template <Record T>
struct Codec<T> {
    static void Read(const Source& source, T& value) {
        TypeOf<T>().Read(source, &value);
        TypeOf<T>().Validate(source, &value);
    }
    static void Write(const Sink& sink, const T& value) { TypeOf<T>().Write(sink, &value); }
    static void Copy(T& to, const T& from, Remap remap) { TypeOf<T>().Copy(&to, &from, remap); }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(const Source& source, std::optional<T>& value) {
        value = source.IsNull() ? std::nullopt : std::optional(source.As<T>());
    }
    static void Write(const Sink& sink, const std::optional<T>& value) {
        if (value) sink.Put(*value);
    }
    static void Copy(std::optional<T>& to, const std::optional<T>& from, Remap remap) {
        to.reset();
        if (from) CopyValue(to.emplace(), *from, remap);
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(const Source& source, std::vector<T>& list) {
        list.clear();
        for (size_t i = 0, size = source.Size(); i < size; ++i) {
            source.Attempt([&] { list.push_back(source.At(i).As<T>()); });
        }
    }
    static void Write(const Sink& sink, const std::vector<T>& list) {
        sink.BeginList();
        for (const T& element : list) sink.Append().Put(element);
    }
    static void Copy(std::vector<T>& to, const std::vector<T>& from, Remap remap) {
        to.clear();
        for (const T& element : from) {
            T copy{};
            CopyValue(copy, element, remap);
            to.push_back(std::move(copy));
        }
    }
};

template <class T, class Compare>
struct Codec<std::map<std::string, T, Compare>> {
    using Map = std::map<std::string, T, Compare>;
    static void Read(const Source& source, Map& map) {
        map.clear();
        source.ForEachMember([&](const std::string& key, const Source& value) {
            value.Attempt([&] { map.insert_or_assign(key, value.As<T>()); });
        });
    }
    static void Write(const Sink& sink, const Map& map) {
        sink.BeginMap();
        for (const auto& [key, value] : map) sink.Member(key).Put(value);
    }
    static void Copy(Map& to, const Map& from, Remap remap) {
        to.clear();
        for (const auto& [key, value] : from) CopyValue(to[key], value, remap);
    }
};

/// The name of an object of the same file (see `ReadObjectTree`), or null.
template <class T>
struct Codec<Ref<T>> {
    static T* On(Object& object) {
        if constexpr (std::is_same_v<T, Object>) {
            return &object;
        } else {
            return object.Find<T>();
        }
    }
    static void Read(const Source& source, Ref<T>& ref) {
        ref = nullptr;
        if (source.IsNull()) return;
        ref =
            On(source.FindObject(TypeName(typeid(T)), [](Object& object) { return On(object) != nullptr; }));
    }
    static void Write(const Sink& sink, const Ref<T>& ref) { sink.Reference(ref.GetHandle().Resolve()); }
    static void Copy(Ref<T>& to, const Ref<T>& from, Remap remap) {
        to = dynamic_cast<T*>(remap(from.GetHandle().Resolve()));
    }
};

}  // namespace Engine
