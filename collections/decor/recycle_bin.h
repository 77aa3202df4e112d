#pragma once

#include "engine/tween/tween.h"
#include "framework/prelude.h"

namespace Qelta::Game {

class FreeItem;

/// The bin that throws out what is dropped into it. It slides in while a thing is dragged, opens while the
/// thing is over it, and slides away after the drop.
class RecycleBin final : public Component {
public:
    static void Describe(Type<RecycleBin>& type);

    /// Watches a thing from the start of its drag to its drop.
    void Watch(FreeItem& item);

    /// With the thing dropped into it. Raised before the thing's own `OnDrop2`.
    Event<FreeItem&> onReleaseItem;

private:
    void OnCreate() override;
    void OnUpdate() override;

    bool IsOver(const FreeItem& item) const;
    void ShowOpen(bool isOpen);
    void OnDrop();
    void Slide(bool isIn);

    Ref<Object> _open;
    Ref<Object> _close;
    float _awayX = -220;  // anchored x, out of sight

    Ref<FreeItem> _currentItem;
    float _shownX = 0;
    Tween _slide;
};

}  // namespace Qelta::Game
