#pragma once

#include <cstdint>
#include <iterator>
#include <memory>
#include <utility>

namespace Engine {

/// A seeded generator: the same seed gives the same draws.
class RandomSource {
public:
    explicit RandomSource(uint64_t seed = 0);
    ~RandomSource();

    /// From `min` up to, but without, `end`; `min` if there is nothing between them.
    int Int(int min, int end);
    /// From `min` to `max`, both included.
    float Range(float min, float max);

    /// One element of a list that isn't empty.
    template <class List>
    decltype(auto) Pick(List&& list) {
        return list[Int(0, static_cast<int>(std::size(list)))];
    }

    template <class List>
    void Shuffle(List& list) {
        for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i)
            std::swap(list[i], list[Int(0, i + 1)]);
    }

private:
    struct Generator;
    std::unique_ptr<Generator> _generator;
};

/// The world's generator. Whatever only runs when the game is drawn must use one of its own.
RandomSource& Random();

}  // namespace Engine
