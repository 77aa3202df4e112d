/*
 * Draws a particle's starting values at random from the style's ranges, moves it on in time, and
 * works out its width and colour at its present age. `Bear` and `Age` store the base width and
 * colour; `WidthOf` and `ColorOf` apply the factors over life afresh, so these never pile up in
 * the particle.
 */
#include "engine/particles/particle_style.h"

#include <algorithm>

#include "engine/content/codec.h"
#include "engine/world/random.h"

namespace Engine {
namespace {

Vec2 Heading(float degrees) {
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

// Blends between the two stops around `progress`. With the stops 1, 1, 0 and a progress of 0.75,
// `place` is 1.5, so the second and third stop blend halfway, to 0.5. At a progress of 1 both
// indices are held at the last stop.
template <class T>
T Along(const std::vector<T>& stops, float progress, T without) {
    if (stops.empty()) return without;
    const size_t last = stops.size() - 1;
    const float place = progress * static_cast<float>(last);
    const size_t i = std::min(static_cast<size_t>(place), last);
    return Codec<T>::Blend(stops[i], stops[std::min(i + 1, last)], place - static_cast<float>(i));
}

}  // namespace

Particle ParticleStyle::Bear(RandomSource& chance) const {
    const auto draw = [&](Vec2 range) { return glm::mix(range.x, range.y, chance.Range(0, 1)); };
    Particle particle;
    if (shape == EmitterShape::Box) {
        particle.position = area * Vec2{draw({-0.5f, 0.5f}), draw({-0.5f, 0.5f})};
    } else {
        // The square root spreads the points evenly over the disc; without it they would crowd at
        // the centre. Halved, since `area` holds full widths.
        const float radius = std::sqrt(draw({0, 1})) / 2;
        particle.position = area * radius * Heading(draw({0, 360}));
    }
    // A direction of 90 with a spread of 60 gives headings from 60 to 120 degrees.
    particle.velocity = Heading(direction + spread * draw({-0.5f, 0.5f}));
    particle.velocity *= draw(speed);
    particle.width = draw(size);
    particle.angle = draw(rotation);
    particle.spin = draw(spin);
    particle.life = draw(life);
    if (!colors.empty()) particle.color = chance.Pick(colors);
    particle.sprite = chance.Pick(sprites).Get();
    return particle;
}

void ParticleStyle::Age(Particle& particle, float seconds) const {
    particle.age += seconds;
    particle.velocity.y -= gravity * seconds;
    // Being exponential, the drag slows by the same factor however the time is cut into steps: a
    // drag of 2 over 0.5 seconds leaves 1/e of the speed.
    particle.velocity *= std::exp(-drag * seconds);
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
}

float ParticleStyle::WidthOf(const Particle& particle) const {
    return particle.width * Along(sizeOverLife, particle.Progress(), 1.f);
}

Color ParticleStyle::ColorOf(const Particle& particle) const {
    const Color color = particle.color * Along(colorOverLife, particle.Progress(), Color::White());
    return color.WithAlpha(color.a * Along(alphaOverLife, particle.Progress(), 1.f));
}

}  // namespace Engine
