#pragma once

#include <vector>

#include "gameplay/tools/completable.h"

namespace Orbkit {
class SoundSO;
}

namespace Qelta::Template::Organization {

/// Moves and turns an object to a local pose, once, when an action list says so.
class ItemDragToMoveSomething final : public Component, public Completable {
public:
    static void Describe(Type<ItemDragToMoveSomething>& type);

    /// It is completed at once; `OnMoveComplete` tells of the arrival.
    void MoveToTarget();

    // For authors: these take the pose from the scene.

    void AddPossiblePositionToTarget();
    void AddLocalPossiblePositionToTarget();

    Event<> OnMoveComplete;

private:
    Object& Target() const { return _target ? *_target : Self(); }

    Ref<Object> _target;
    Vec3 _targetPosition{0};
    Vec3 _targetEulerAngles{0};
    float _moveDuration = 0.4f;
    std::vector<Ref<ItemDragToMoveSomething>> _subItems;
    Asset<SoundSO> _sfxBeginSplit;
};

}  // namespace Qelta::Template::Organization
