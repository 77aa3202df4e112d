/*
 * Loads a library at run time and looks up its functions, keeping the first failure as text for
 * `Require` to throw.
 */
#include "engine/core/shared_library.h"

#include <stdexcept>

#include <dlfcn.h>

namespace Engine {

SharedLibrary::SharedLibrary(std::string fileName) : _fileName(std::move(fileName)) {
    _handle = dlopen(_fileName.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!_handle) _problem = _fileName + " can't be loaded: " + dlerror();
}

void SharedLibrary::Require(std::string_view failing) const {
    if (!IsLoaded()) throw std::runtime_error(std::string(failing) + _problem);
}

void* SharedLibrary::FindSymbol(const char* name) {
    if (!_handle) return nullptr;
    void* found = dlsym(_handle, name);
    if (!found) {
        _problem = _fileName + " can't be used: it has no " + name;
        // From here on each lookup returns null early, so the first missing name stays in
        // `_problem`.
        _handle = nullptr;
    }
    return found;
}

}  // namespace Engine
