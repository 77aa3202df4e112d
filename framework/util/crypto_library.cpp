#include "framework/util/crypto_library.h"

#include <stdexcept>

namespace Orbkit {

const CryptoLibrary& CryptoLibrary::Get() {
    const CryptoLibrary& crypto = Find();
    if (!crypto.library.IsLoaded()) throw std::runtime_error(crypto.library.Problem());
    return crypto;
}

const CryptoLibrary& CryptoLibrary::Find() {
    static const CryptoLibrary crypto;
    return crypto;
}

}  // namespace Orbkit
