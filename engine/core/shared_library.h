#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// A library that is loaded where it is first needed, not linked: each linked library, with those that it
/// needs in turn, is loaded and linked before `main`, and so delays the window. One stays loaded for the
/// process's life; keep it in a function's static, so that it is loaded once, by the first thread to need it.
///
/// Its user lists the functions that it calls as members, each found as it is initialised:
///
///     struct Zip {
///         SharedLibrary library{"libz.so.1"};
///         SNUG_LIBRARY_FUNCTION(library, crc32);
///     };
class SharedLibrary {
public:
    /// `fileName` is the name of the library's ABI, as the loader looks for it.
    explicit SharedLibrary(std::string fileName);
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;
    ~SharedLibrary() = default;  // left loaded: a thread may still run its code

    /// False if it can't be loaded or lacks a function that was looked for; then none is called.
    bool IsLoaded() const { return _handle != nullptr; }
    /// Why it isn't loaded, in a sentence that names it; empty if it is.
    const std::string& Problem() const { return _problem; }
    /// Throws `std::runtime_error`, with what fails for the want of it before the problem, unless it is
    /// loaded.
    void Require(std::string_view failing = {}) const;

    /// The function of that name, or null, which makes the library count as not loaded.
    template <class Function>
    Function Find(const char* name) {
        return reinterpret_cast<Function>(FindSymbol(name));  // NOLINT: how a loaded function is reached
    }

private:
    void* FindSymbol(const char* name);

    std::string _fileName;
    std::string _problem;
    void* _handle = nullptr;
};

}  // namespace Engine

/// A member that holds the loaded library's function of the same name as the one that its header declares.
#define SNUG_LIBRARY_FUNCTION(library, name) \
    const decltype(&::name) name = (library).Find<decltype(&::name)>(#name)
