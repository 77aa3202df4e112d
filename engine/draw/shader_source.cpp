/*
 * Puts GLSL sources together from pieces of text. A fragment source is the preamble, the common
 * declarations, one Shade function and the main that calls it, in that order, because GLSL wants a
 * name declared before its use. The vertex source starts with the same preamble, so for one
 * variant MASKED agrees in both stages and the outputs of one match the inputs of the other.
 */
#include "engine/draw/shader_source.h"

#include <fmt/core.h>

namespace Engine {
namespace {

// Positions are in the units of uPictureSize: in a picture of 200 by 100, (50, 50) gives the
// fraction (0.25, 0.5) and the clip position (-0.5, 0). The fraction also looks up the mask, which
// therefore spans the whole picture.
constexpr const char* VertexMain = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uPictureSize;
out vec2 vUv;
flat out vec4 vColor;
#if MASKED
out vec2 vMaskUv;
#endif

void main() {
    vec2 fraction = aPosition / uPictureSize;
    gl_Position = vec4(fraction * 2.0 - 1.0, 0.0, 1.0);
    vUv = aUv;
    vColor = aColor;
#if MASKED
    vMaskUv = fraction;
#endif
}
)";

// Texels, vColor and the result have their alpha premultiplied; uColor hasn't.
constexpr const char* FragmentCommons = R"(
in vec2 vUv;
flat in vec4 vColor;
out vec4 fragment;
uniform sampler2D uAtlas;
uniform vec4 uSprite;  // its corner and its size in the atlas
uniform vec4 uColor;
uniform float uAmount;

vec2 InSprite(vec2 uv) { return (uv - uSprite.xy) / uSprite.zw; }
float Lightness(vec3 color) { return dot(color, vec3(0.3, 0.59, 0.11)); }
vec4 Silhouette(float alpha) { return vec4(uColor.rgb, 1.0) * uColor.a * alpha; }
)";

// With uShowsOutside at 0 the factor is the mask's red value, and at 1 it is one minus that: a
// mask of 0.25 leaves 0.25 or 0.75 of the colour. DRAWS_MASK copies alpha into all channels, so
// that red holds it too.
constexpr const char* FragmentMain = R"(
#if MASKED
in vec2 vMaskUv;
uniform sampler2D uMask;
uniform float uShowsOutside;
#endif

void main() {
    fragment = Shade(texture(uAtlas, vUv)) * vColor;
#if MASKED
    fragment *= abs(uShowsOutside - texture(uMask, vMaskUv).r);
#endif
#if DRAWS_MASK
    fragment = fragment.aaaa;
#endif
}
)";

constexpr const char* Plain = "vec4 Shade(vec4 texel) { return texel; }";

// Takes the strongest alpha found in 20 directions, 18 degrees apart, and lays the silhouette
// behind the texel. Inside gives 0 beyond the sprite's own rectangle, as its neighbours in the
// atlas would otherwise lend it their alpha.
constexpr const char* Outline = R"(
uniform vec2 uOutline;

float Inside(vec2 uv) {
    vec2 fromMiddle = abs(InSprite(uv) - 0.5);
    return step(max(fromMiddle.x, fromMiddle.y), 0.5);
}

float AlphaAt(vec2 uv) { return texture(uAtlas, uv).a * Inside(uv); }

vec4 Shade(vec4 texel) {
    const int Directions = 20;
    float nearby = 0.0;
    for (int i = 0; i < Directions; ++i) {
        float angle = 6.2831853 * float(i) / float(Directions);
        vec2 reach = vec2(cos(angle), sin(angle)) * uOutline;
        nearby = max(nearby, AlphaAt(vUv + reach));
        if (i % 2 == 0) nearby = max(nearby, AlphaAt(vUv + reach * 0.5));  // for thin strokes
    }
    texel *= Inside(vUv);
    return texel + Silhouette(smoothstep(0.3, 1.0, nearby)) * (1.0 - texel.a);  // soft shadows get no line
}
)";

constexpr const char* Shadow = "vec4 Shade(vec4 texel) { return Silhouette(texel.a); }";

// The hue runs along the diagonal and moves with uSeconds. Capping at the texel's alpha keeps the
// colour a valid premultiplied one.
constexpr const char* Rainbow = R"(
uniform float uSeconds;

vec4 Shade(vec4 texel) {
    vec2 at = InSprite(vUv);
    float hue = (at.x + at.y) * 0.6 - uSeconds * 1.5;
    vec3 band = 0.7 + 0.3 * cos(6.2831853 * (hue + vec3(0.0, 0.33, 0.67)));
    vec3 lit = min(band * (0.6 * texel.a + 0.7 * Lightness(texel.rgb)), texel.a);
    return vec4(mix(texel.rgb, lit, uAmount), texel.a);
}
)";

// uColor.rgb is multiplied by the texel's alpha first, to be mixed with premultiplied colour;
// uColor.a fades the result.
constexpr const char* Tint = R"(
vec4 Shade(vec4 texel) { return vec4(mix(texel.rgb, uColor.rgb * texel.a, uAmount), texel.a) * uColor.a; }
)";

// Lightness keeps light and dark parts apart: opaque white becomes 1.15 times uColor, capped at 1,
// and opaque black 0.75 times.
constexpr const char* Locked = R"(
vec4 Shade(vec4 texel) {
    vec3 shade = min(uColor.rgb * (0.75 * texel.a + 0.4 * Lightness(texel.rgb)), texel.a);
    return vec4(mix(texel.rgb, shade, uAmount), texel.a) * uColor.a;
}
)";

// Burns from the middle outwards, as fromMiddle is about 0 there and 1 in the corners. At uBurnt 0
// the fire's front lies at -0.24, so even the middle has a fromFire of at least 2 and stays
// untouched; at 1 it lies at 1, so fromFire is nowhere above 0 and nothing is left.
constexpr const char* Burn = R"(
uniform float uBurnt;  // from 0, whole, to 1, gone
uniform float uContrast;

vec4 Shade(vec4 texel) {
    const float Edge = 0.12;
    vec2 at = InSprite(vUv) - 0.5;
    float ragged = sin(at.x * 23.0 + 2.0 * sin(at.y * 17.0)) * sin(at.y * 19.0 + 2.0 * sin(at.x * 13.0));
    float fromMiddle = clamp(length(at) * 1.4142 + 0.05 * ragged, 0.0, 1.0);
    float fromFire = (fromMiddle - mix(-2.0 * Edge, 1.0, uBurnt)) / Edge;

    vec3 scorched = clamp((texel.rgb - 0.5 * texel.a) * uContrast + 0.5 * texel.a, 0.0, texel.a);
    vec3 color = mix(scorched, texel.rgb, smoothstep(1.0, 2.0, fromFire));
    color = mix(uColor.rgb * texel.a, color, smoothstep(0.3, 1.0, fromFire));
    return vec4(color, texel.a) * smoothstep(0.0, 0.2, fromFire);
}
)";

const char* ShadeFunction(Shader shader) {
    switch (shader) {
        case Shader::Plain: return Plain;
        case Shader::Outline: return Outline;
        case Shader::Shadow: return Shadow;
        case Shader::Rainbow: return Rainbow;
        case Shader::Tint: return Tint;
        case Shader::Locked: return Locked;
        case Shader::Burn: return Burn;
    }
    // A value without a case of its own is drawn plain.
    return Plain;
}

// GLSL ES wants #version on the very first line, so this leads both sources. The flags print as 0
// or 1 for the #if lines.
std::string Preamble(ShaderVariant variant) {
    return fmt::format(
        "#version 300 es\n#define MASKED {:d}\n#define DRAWS_MASK {:d}\nprecision highp float;\n",
        variant.isMasked, variant.drawsMask);
}

}  // namespace

std::string VertexSource(ShaderVariant variant) {
    return Preamble(variant) + VertexMain;
}

std::string FragmentSource(ShaderVariant variant) {
    return Preamble(variant) + FragmentCommons + ShadeFunction(variant.shader) + FragmentMain;
}

}  // namespace Engine
