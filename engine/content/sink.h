#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/content/json.h"
#include "engine/content/json_writer.h"

namespace Engine {

class Tracked;
template <class T>
struct Codec;

struct WriteContext {
    /// Stored records hold an enumeration's number; everything else its name.
    bool isStoredRecord = false;
    bool skipsProperties = false;
    /// The text that stands for a reference. Unset, that is the target's path.
    std::function<std::string(Tracked&)> nameReference;
};

/// A JSON value that is being written. One that nothing is written to is null.
///
/// It writes either into a tree or straight into a writer's text. Into a text, each value is written once,
/// and a list's element or a map's member is complete once the next is added or the parent is left.
class Sink {
public:
    Sink(Json& json, const WriteContext& context) : _json(&json), _context(&context) {}
    Sink(JsonWriter& writer, const WriteContext& context) : _writer(&writer), _context(&context) {}

    void Bool(bool value) const;
    void Integer(int64_t value) const;
    void Number(double value) const;
    /// Writes the fewest digits that read back as the same float.
    void Number(float value) const;
    void Text(std::string_view value) const;
    void Reference(Tracked* target) const;

    void BeginList() const;
    /// The new element; it is valid until the next is added.
    Sink Append() const;
    void BeginMap() const;
    Sink Member(const std::string& key) const;

    template <class T>
    void Put(const T& value) const {
        Codec<T>::Write(*this, value);
    }

    const WriteContext& Context() const { return *_context; }

private:
    Sink(JsonWriter& writer, const WriteContext& context, size_t depth)
        : _writer(&writer), _context(&context), _depth(depth) {}
    /// Into a text: completes whatever this value's predecessors left open.
    JsonWriter* Stream() const;

    Json* _json = nullptr;
    JsonWriter* _writer = nullptr;
    const WriteContext* _context;
    size_t _depth = 0;  // of a value in a text: the lists and maps around it
};

}  // namespace Engine
