/*
 * Plays a particle effect in step with a brush, in one of two ways. After a delay, a task records
 * the change counter, collider and starting count of each paintable; until then the late update
 * does nothing. From then on each late update either compares the counts with those of the last
 * one and starts a burst, or tests the brush's tip against the colliders and keeps the effect
 * playing.
 */
#include "gameplay/paint/item_paint_do_show_vfx.h"

#include <cstdlib>

#include "engine/paint/change_counter.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "gameplay/paint/item_brush.h"
#include "gameplay/paint/item_paintable_controller.h"

namespace Qelta::Template::Organization {

void ItemPaintDoShowVfx::Describe(Type<ItemPaintDoShowVfx>& type) {
    type.Field("_vfxGameObject", &ItemPaintDoShowVfx::_vfxGameObject).Required();
    type.Field("_vfxLifeTime", &ItemPaintDoShowVfx::_vfxLifeTime);
    type.Field("_onlyShowWhenPaint", &ItemPaintDoShowVfx::_onlyShowWhenPaint);
    type.Requires<ItemBrush>();
}

void ItemPaintDoShowVfx::OnStart() {
    _brush = Self().Find<ItemBrush>();
    if (!_brush) {
        Log::Error("{}: needs an ItemBrush beside it", Path());
        return;
    }
    RunTask(Arm());
}

Task<> ItemPaintDoShowVfx::Arm() {
    co_await Delay(ArmingDelay);
    _isSnowFXEnabled = true;
    // The brush may have been destroyed during the delay.
    if (!_brush) co_return;
    // The paintables of this moment; later changes of the brush's list go unseen.
    for (const Ref<ItemPaintableController>& item : _brush->ItemsPaintable()) {
        ChangeCounter* counter = item ? item->GetChangeCounter() : nullptr;
        // The three lists share one index, so a missing paintable or counter still adds an entry
        // to each.
        _changeCounters.emplace_back(counter);
        _colliders.emplace_back(item ? item->Self().Find<Collider>() : nullptr);
        // Starting from the present count keeps earlier changes from setting off a burst.
        _count.push_back(counter ? counter->ChangedCount() : 0);
    }
    _hasArrays = true;
}

void ItemPaintDoShowVfx::OnLateUpdate() {
    if (!_hasArrays) return;
    _hasChange = false;
    if (_onlyShowWhenPaint) {
        WatchCounts();
    } else {
        WatchTip();
    }
}

void ItemPaintDoShowVfx::WatchCounts() {
    for (size_t i = 0; i < _changeCounters.size(); ++i) {
        if (!_changeCounters[i]) continue;
        const int count = _changeCounters[i]->ChangedCount();
        if (count == _count[i]) continue;
        // From 1000 to 1150 is a change of 150 and gives no burst; from 1150 to 1400 is 250 and
        // does. Falling counts weigh the same as rising ones. One burst a frame is enough, but the
        // loop goes on so that the other counts stay current.
        if (!_hasChange && _isSnowFXEnabled && std::abs(count - _count[i]) > LeastChangeForBurst) {
            _cts.Cancel();
            _cts = RunTask(Burst());
            _hasChange = true;
        }
        _count[i] = count;
    }
}

void ItemPaintDoShowVfx::WatchTip() {
    if (!_vfxGameObject) return;
    const Object* tip = _brush ? _brush->PaintPoint() : nullptr;
    const Vec2 point = tip ? tip->Position() : Self().Position();
    for (const Ref<Collider>& collider : _colliders) {
        // The test uses the collider's bounds, not its exact outline, and passes over paintables
        // that are inactive.
        if (!collider || !collider->Self().IsActiveInHierarchy() || !collider->Bounds().Contains(point))
            continue;
        _hasChange = true;
        if (_isShowingVFX) break;
        _vfxGameObject->Play();
        _isShowingVFX = true;
    }
    // Stops the effect once, on the first frame in which the tip is over none of them.
    if (!_hasChange && _isShowingVFX) {
        _vfxGameObject->Stop();
        _isShowingVFX = false;
    }
}

Task<> ItemPaintDoShowVfx::Burst() {
    if (!_vfxGameObject) co_return;
    if (!_vfxGameObject->Self().IsActive()) _vfxGameObject->Self().SetActive(true);
    _vfxGameObject->Play();
    co_await Delay(_vfxLifeTime);
    // A newer burst cancels this one before here, and keeps the effect going.
    if (_vfxGameObject) _vfxGameObject->Stop();
}

}  // namespace Qelta::Template::Organization
