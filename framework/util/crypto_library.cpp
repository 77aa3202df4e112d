/*
 * Both ways in share one static instance, which C++ builds only once even if threads race for it.
 */
#include "framework/util/crypto_library.h"

namespace Orbkit {

const CryptoLibrary& CryptoLibrary::Get() {
    const CryptoLibrary& crypto = Find();
    crypto.library.Require();
    return crypto;
}

const CryptoLibrary& CryptoLibrary::Find() {
    static const CryptoLibrary crypto;
    return crypto;
}

}  // namespace Orbkit
