#pragma once

#include <openssl/evp.h>
#include <openssl/sha.h>

#include "engine/core/shared_library.h"

namespace Orbkit {

/// libcrypto, for Base64 and hashes. It is loaded on a thread as the game starts (`LoadAhead`), so that
/// neither the launch nor the frame of its first use waits for it.
struct CryptoLibrary {
    /// Throws `std::runtime_error` if it can't be loaded.
    static const CryptoLibrary& Get();
    static void LoadAhead() { Find(); }

    Engine::SharedLibrary library{"libcrypto.so.3"};
    SNUG_LIBRARY_FUNCTION(library, EVP_EncodeBlock);
    SNUG_LIBRARY_FUNCTION(library, EVP_DecodeBlock);
    SNUG_LIBRARY_FUNCTION(library, SHA1);

private:
    CryptoLibrary() = default;
    static const CryptoLibrary& Find();
};

}  // namespace Orbkit
