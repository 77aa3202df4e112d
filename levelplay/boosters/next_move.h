#pragma once

#include <optional>
#include <vector>

#include "framework/prelude.h"

namespace Qelta::Game {

/// A move that the level's current steps wait for, other than putting a loose thing into its box, as one
/// finger would make it: a tap, a tool or a thing taken to where it works, a door opened, a bag emptied.
/// Points are in the world.
struct NextMove {
    enum class Kind {
        Tap,   // once, on `way[0]`
        Hold,  // down on `way[0]`, and stay
        Drag,  // down on `way[0]`, along the rest, and up
    };

    Kind kind = Kind::Tap;
    /// What the finger touches first: the thing to tap, or the tool or item to take.
    Ref<Object> subject;
    /// What the move works on; the same as `subject` when it works on itself. Once that is done, the level
    /// asks for another move.
    Ref<Object> goal;
    std::vector<Vec2> way;

    /// The same thing to do, wherever the things have moved.
    bool IsSameAs(const NextMove& other) const {
        return kind == other.kind && subject == other.subject && goal == other.goal;
    }
};

/// The first move that the current steps wait for and that lies on the screen, or nothing. Items that wait
/// for their box are the drag hint's, and are left out.
std::optional<NextMove> FindNextMove();

}  // namespace Qelta::Game
