/*
 * Names the two fade directions and gives the alpha each ends at.
 */
#pragma once

#include <boost/describe/enum.hpp>

namespace Qelta::Template::Organization {

BOOST_DEFINE_ENUM_CLASS(EFadeMode, FadeIn, FadeOut)

constexpr float EndAlpha(EFadeMode mode) {
    return mode == EFadeMode::FadeIn ? 1 : 0;
}

}  // namespace Qelta::Template::Organization
