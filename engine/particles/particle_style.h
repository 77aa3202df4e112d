#pragma once

#include <vector>

#include <boost/describe/enum.hpp>

#include "engine/content/asset.h"
#include "engine/core/math.h"

namespace Engine {

class RandomSource;
class Sprite;

/// What fills the area in which particles are born.
BOOST_DEFINE_ENUM_CLASS(EmitterShape, Box, Ellipse)

struct Particle {
    /// How much of its life is over, from 0 to 1.
    float Progress() const { return age / life; }

    Vec2 position{0};
    Vec2 velocity{0};
    float width = 0;
    float angle = 0;
    float spin = 0;
    float age = 0;
    float life = 1;
    Color color;
    const Sprite* sprite = nullptr;  ///< one of its style's
};

/// How particles are born and how they live. Lengths are logical pixels, in the world as in the interface;
/// times are seconds. A pair is the least and the most, between which each particle draws its own.
struct ParticleStyle {
    /// A new particle around the origin. There must be a sprite.
    Particle Bear(RandomSource& chance) const;
    void Age(Particle& particle, float seconds) const;

    float WidthOf(const Particle& particle) const;
    Color ColorOf(const Particle& particle) const;

    std::vector<Asset<Sprite>> sprites;  ///< each particle picks one
    std::vector<Color> colors;           ///< likewise
    EmitterShape shape = EmitterShape::Box;
    Vec2 area{0};  ///< width and height
    float direction = 90;
    float spread = 360;  ///< the whole angle of the fan around the direction
    Vec2 life{1};
    Vec2 speed{0};
    Vec2 size{40};  ///< the width
    Vec2 rotation{0};
    Vec2 spin{0};
    float gravity = 0;  ///< downwards
    float drag = 0;     ///< the speed falls to 1/e in 1/drag seconds
    // Factors, spread evenly over a particle's life.
    std::vector<float> sizeOverLife;
    std::vector<float> alphaOverLife{1, 1, 0};
    std::vector<Color> colorOverLife;
};

}  // namespace Engine
