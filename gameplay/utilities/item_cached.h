#pragma once

#include <functional>

#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "gameplay/input/role.h"

namespace Qelta::Template::Organization {

/// A pose of an item that can be kept and restored.
class IItemSave : public virtual Role {
public:
    virtual Vec3 PositionCached() const = 0;
    virtual void SetPositionCached(Vec3 position) = 0;
    virtual Vec3 RotationCached() const = 0;
    virtual void SetRotationCached(Vec3 angles) = 0;
    virtual Vec3 ScaleCached() const = 0;
    virtual void SetScaleCached(Vec3 scale) = 0;
    virtual int SortingOrder() const = 0;
    virtual void SetSortingOrder(int order) = 0;

    virtual void Save() = 0;
    virtual void Load() = 0;
};

/// Keeps its item's local pose and drawing order from when it was created, or last saved, and brings them
/// back at once or by a move.
class ItemCached final : public Component, public IItemSave {
public:
    static void Describe(Type<ItemCached>& type);

    Vec3 PositionCached() const override { return _positionCached; }
    void SetPositionCached(Vec3 position) override { _positionCached = position; }
    /// Local angles in degrees.
    Vec3 RotationCached() const override { return _rotationCached; }
    void SetRotationCached(Vec3 angles) override { _rotationCached = angles; }
    Vec3 ScaleCached() const override { return _scaleCached; }
    void SetScaleCached(Vec3 scale) override { _scaleCached = scale; }
    int SortingOrder() const override { return _sortingOrder; }
    void SetSortingOrder(int order) override { _sortingOrder = order; }

    void Save() override;
    /// At once, and leaves the object active or not as `_isAciveOnLoad` says.
    void Load() override;

    /// Moves and turns back over `duration` seconds; the order comes back at the end, then `onComplete`.
    Sequence DoMoveToOriginalCached(float duration, Ease ease, std::function<void()> onComplete = {});
    /// The same, and scales back too.
    Sequence DoMoveToOriginalCachedWithScale(float duration, Ease ease,
                                             std::function<void()> onComplete = {});

private:
    void OnCreate() override { Save(); }
    // For action lists, which give a number: the seconds, with the default ease.
    void MoveBackFor(float duration) { DoMoveToOriginalCached(duration, Ease::OutQuad); }
    void MoveAndScaleBackFor(float duration) { DoMoveToOriginalCachedWithScale(duration, Ease::OutQuad); }
    Sequence MoveBack(float duration, Ease ease, bool withScale, std::function<void()> onComplete);
    void RestoreSortingOrder() const;

    bool _isAciveOnLoad = true;
    Vec3 _positionCached{0};
    Vec3 _rotationCached{0};
    Vec3 _scaleCached{1};
    int _sortingOrder = 0;
};

}  // namespace Qelta::Template::Organization
