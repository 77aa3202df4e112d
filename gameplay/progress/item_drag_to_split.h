#pragma once

#include <vector>

#include "gameplay/progress/worked_item.h"

namespace Engine {
class Sprite;
class SpriteRenderer;
}  // namespace Engine

namespace Orbkit {
class SoundSO;
}

namespace Qelta::Template::Organization {

/// A loaf: a piece comes off for each stretch that a tool travels over it.
class ItemDragToSplit final : public WorkedItem {
public:
    static void Describe(Type<ItemDragToSplit>& type);

    /// One piece at most; what is left over of the distance is lost.
    void AddDistance(float distance) override;
    /// Of the last piece that came off.
    int CurrentIndex() const { return _currentIndex; }

    /// The item closes it itself for a moment after a piece.
    bool CanSplitItem = false;

private:
    int PiecesLeft() const;
    void Split();
    void ShowRest();
    void SendOff(SpriteRenderer& piece) const;
    Task<> Pause();

    std::vector<Asset<Sprite>> _sprites;                   // the item after each split
    std::vector<Ref<SpriteRenderer>> _splitItemRenderers;  // inactive, where they come to rest
    float _moveDistanceToSplitItem = 10;
    float _moveDuration = 0.4f;
    Asset<SoundSO> _sfxBeginSplit;
    float _delayBetweenSplit = 0.6f;
    int _currentIndex = -1;
    float _currentMoveDistance = 0;
};

}  // namespace Qelta::Template::Organization
