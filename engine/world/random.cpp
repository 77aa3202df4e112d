/*
 * Draws integers from a seeded 64-bit Mersenne Twister and builds the float draws on them.
 */
#include "engine/world/random.h"

#include <cmath>
#include <random>

#include "engine/world/world.h"

namespace Engine {

struct RandomSource::Generator {
    std::mt19937_64 bits;
};

RandomSource::RandomSource(uint64_t seed)
    : _generator(std::make_unique<Generator>(Generator{std::mt19937_64(seed)})) {}

RandomSource::~RandomSource() = default;

int RandomSource::Int(int min, int end) {
    // The distribution includes its upper bound, hence `end - 1`.
    return end > min ? std::uniform_int_distribution(min, end - 1)(_generator->bits) : min;
}

float RandomSource::Range(float min, float max) {
    // A float holds whole numbers up to 2^24 exactly, so both ends can be reached.
    constexpr int Steps = 1 << 24;
    return std::lerp(min, max, static_cast<float>(Int(0, Steps + 1)) / Steps);
}

RandomSource& Random() {
    return Service<RandomSource>();
}

}  // namespace Engine
