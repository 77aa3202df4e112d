#pragma once

#include <string>

#include "engine/draw/material.h"

namespace Engine {

/// A shader is put together for just what a batch needs, so that the plain one stays as fast as can be.
struct ShaderVariant {
    Shader shader = Shader::Plain;
    bool isMasked = false;
    bool drawsMask = false;

    auto operator<=>(const ShaderVariant&) const = default;
};

std::string VertexSource(ShaderVariant variant);
std::string FragmentSource(ShaderVariant variant);

}  // namespace Engine
