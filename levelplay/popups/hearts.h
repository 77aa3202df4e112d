#pragma once

#include <vector>

#include "framework/prelude.h"

namespace Qelta::Game {

/// One heart of a row: its empty shape, and the full one over it.
class Heart final : public Component {
public:
    static void Describe(Type<Heart>& type);

    bool IsActive() const { return front && front->IsActive(); }
    void SetActive(bool isFull) { front->SetActive(isFull); }

private:
    Ref<Object> bg;
    Ref<Object> front;
};

/// A row of hearts, the first so many of them full.
class HeartManager final : public Component {
public:
    static void Describe(Type<HeartManager>& type);

    /// Fills every heart.
    void Reset() { SetHeart(static_cast<int>(hearts.size())); }
    void SetHeart(int count);

private:
    std::vector<Ref<Heart>> hearts;
};

}  // namespace Qelta::Game
