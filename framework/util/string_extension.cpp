#include "framework/util/string_extension.h"

#include <clocale>
#include <cwctype>

#include <boost/locale/encoding_utf.hpp>

namespace Orbkit {
inline namespace StringExtension {

bool IsMatchWith(std::string_view text, std::string_view comparedString, EStringMatchType matchType) {
    switch (matchType) {
        case EStringMatchType::Exactly: return text == comparedString;
        case EStringMatchType::Exactly_IgnoreCase: return ToLower(text) == ToLower(comparedString);
        case EStringMatchType::Contains: return text.find(comparedString) != std::string_view::npos;
        case EStringMatchType::Contains_IgnoreCase:
            return ToLower(text).find(ToLower(comparedString)) != std::string::npos;
    }
    return false;
}

std::string ToLower(std::string_view text) {
    using boost::locale::conv::utf_to_utf;
    static const locale_t Unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    std::wstring letters = utf_to_utf<wchar_t>(text.begin(), text.end());
    for (wchar_t& letter : letters) {
        letter = static_cast<wchar_t>(Unicode ? towlower_l(letter, Unicode) : std::towlower(letter));
    }
    return utf_to_utf<char>(letters);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    pieces.push_back(text);
    return pieces;
}

}  // namespace StringExtension
}  // namespace Orbkit
