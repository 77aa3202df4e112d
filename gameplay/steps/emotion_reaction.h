#pragma once

namespace Qelta::Template::Organization {

/// The level's face that answers the player: `EmotionManager` is it.
class IEmotionReaction {
public:
    virtual ~IEmotionReaction() = default;

    /// Pops the right-answer icon.
    virtual void Right() = 0;
};

}  // namespace Qelta::Template::Organization
