#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/enum.hpp>

namespace Orbkit {

BOOST_DEFINE_ENUM_CLASS(EStringMatchType, Exactly, Exactly_IgnoreCase, Contains, Contains_IgnoreCase)

inline namespace StringExtension {

/// Whether `text` is, or contains, `comparedString`.
bool IsMatchWith(std::string_view text, std::string_view comparedString,
                 EStringMatchType matchType = EStringMatchType::Exactly);

/// UTF-8 in lower case, in any alphabet.
std::string ToLower(std::string_view text);

/// The pieces between the separators, empty ones included. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

}  // namespace StringExtension
}  // namespace Orbkit
