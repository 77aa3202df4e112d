#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Writes compact JSON into a text that it keeps, exactly as `Json::dump` writes the same value with text
/// that isn't UTF-8 mended: members in the order given, numbers in the same digits. Once its text and its
/// stack have grown to a value's size, writing another as large allocates nothing.
///
/// A key or a list's slot that is left without a value is written as null.
class JsonWriter {
public:
    /// Starts a new value, keeping the memory.
    void Clear();
    /// Closes whatever is open, and gives the whole value.
    const std::string& Finish();

    void BeginObject();
    void BeginArray();
    /// Within an object: the value that comes next is this key's.
    void Key(std::string_view key);
    /// Within an array: the value that comes next is its next element.
    void Slot();
    /// How many objects and arrays are open.
    size_t Depth() const { return _open.size(); }
    /// Closes the innermost until only `depth` are open. A key or slot at that depth stays due.
    void CloseTo(size_t depth);

    void Null();
    void Bool(bool value);
    void Integer(int64_t value);
    /// Null if it isn't finite, as `Json::dump` has it.
    void Number(double value);
    void String(std::string_view value);

    /// Appends `value` as a JSON string.
    static void AppendString(std::string& text, std::string_view value);
    static void AppendNumber(std::string& text, double value);

private:
    void BeginValue();
    void End(char bracket);

    std::string _text;
    std::vector<char> _open;   // the closing bracket of each open object or array, innermost last
    bool _hasSibling = false;  // a value has been written at this level, so the next needs a comma
    bool _isDue = false;       // a key or a slot waits for its value
};

}  // namespace Engine
