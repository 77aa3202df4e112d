#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/content/json.h"
#include "engine/core/function_ref.h"

namespace Engine {

class Object;
template <class T>
struct Codec;

/// A file or a value that can't be used. The message says where it is and what is wrong.
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Parses JSON, or throws a `ContentError` that begins with `place`.
Json ParseJson(std::string_view text, const std::string& place);

/// What the values of one file, or of one object in it, have in common while they are read.
struct ReadContext {
    using Filter = FunctionRef<bool(Object&)>;

    /// How errors begin: the file and the object.
    std::string place;
    /// Stored records differ from content: unknown members and nulls are passed over, and the first
    /// fault is thrown to the caller, not logged.
    bool isStoredRecord = false;
    /// Finds the object that a reference names, or throws what is wrong. Unset outside object trees.
    std::function<Object*(const std::string& reference, Filter fits)> findObject;
};

/// A JSON value that is being read, and knows where it stands. Asking it for what it isn't throws.
class Source {
public:
    Source(const Json& json, const ReadContext& context, std::string field = {});

    bool IsNull() const;
    bool IsNumber() const;
    bool IsText() const;
    bool IsList() const;
    bool IsMap() const;

    bool Bool() const;
    double Number() const;
    int64_t Integer(int64_t min, int64_t max) const;
    const std::string& Text() const;
    /// Fills `numbers` from a list of at least `atLeast` of them, leaving the rest as they are.
    void Numbers(std::span<float> numbers, size_t atLeast) const;

    size_t Size() const;
    Source At(size_t index) const;

    bool Has(std::string_view key) const;
    Source Member(std::string_view key) const;
    void ForEachMember(FunctionRef<void(const std::string& key, const Source& value)> visit) const;

    /// The object that this value names, among those that fit. `wanted` says in words what fits.
    Object& FindObject(const std::string& wanted, ReadContext::Filter fits) const;

    template <class T>
    T As() const {
        T value{};
        Codec<T>::Read(*this, value);
        return value;
    }

    [[noreturn]] void Fail(const std::string& problem) const;
    [[noreturn]] void FailAt(std::string_view key, const std::string& problem) const;
    /// Runs `read`. In content a fault in it is logged and reading goes on, so that one pass finds all.
    void Attempt(FunctionRef<void()> read) const;

    const Json& Raw() const { return *_json; }
    const ReadContext& Context() const { return *_context; }

private:
    void Expect(bool holds, std::string_view expected) const;
    std::string FieldOf(std::string_view key) const;

    const Json* _json;
    const ReadContext* _context;
    std::string _field;
};

}  // namespace Engine
