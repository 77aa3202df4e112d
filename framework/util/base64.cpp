/*
 * Converts to and from Base64 with libcrypto's block functions. One helper copies the input, sizes
 * the output and turns a negative result into nothing; the decoder then trims the padding.
 */
#include "framework/util/base64.h"

#include <vector>

#include "framework/util/crypto_library.h"

namespace Orbkit {
namespace {

/// Gives `convert` room enough for either direction.
std::optional<std::string> Convert(std::string_view input, decltype(&EVP_EncodeBlock) convert) {
    const std::vector<unsigned char> in(input.begin(), input.end());
    // Four bytes encode to eight characters and a closing null, and (4 / 3 + 1) * 4 + 1 gives
    // exactly those 9.
    std::vector<unsigned char> out((in.size() / 3 + 1) * 4 + 1);
    const int size = in.empty() ? 0 : convert(out.data(), in.data(), static_cast<int>(in.size()));
    if (size < 0) return {};
    return std::string(out.begin(), out.begin() + size);
}

}  // namespace

std::string ToBase64(std::string_view bytes) {
    return Convert(bytes, CryptoLibrary::Get().EVP_EncodeBlock).value_or("");
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::optional<std::string> bytes = Convert(text, CryptoLibrary::Get().EVP_DecodeBlock);
    // "QQ==" decodes to three bytes, of which the last two are dropped.
    const size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;  // decoded as zeros
    if (!bytes || bytes->size() < padding) return {};
    bytes->resize(bytes->size() - padding);
    return bytes;
}

}  // namespace Orbkit
