/*
 * Ties drops and clicks to their effects: a drop into a box can spawn a pooled object, call
 * delayed action lists or give the item a new parent, and a click can call a list or reveal
 * objects by count. Each component finds its event source on its own object. Some subscribe at
 * each enable for as long as they stay enabled, others once at start.
 */
#include "gameplay/reactions/action_reactions.h"

#include <algorithm>

#include "framework/pool/pool.h"
#include "framework/pool/pooled_object.h"
#include "gameplay/boxes/box_controller.h"
#include "gameplay/input/sprite_button.h"
#include "gameplay/items/item_drag_into_box_controller.h"
#include "gameplay/reactions/timed_reactions.h"
#include "gameplay/tools/focus_point.h"

namespace Qelta::Template::Organization {

namespace {

void SpawnAt(Pool& pool, Vec3 position) {
    // When the pool hands out nothing, the effect is left out.
    if (PooledObject* effect = pool.GetPooledObject()) effect->Self().SetPosition(position);
}

}  // namespace

void DropInsideToSpawnPooledObject::Describe(Type<DropInsideToSpawnPooledObject>& type) {
    type.Field("_pool", &DropInsideToSpawnPooledObject::_pool).Required();
    type.Field("_spawnAtBoxPosition", &DropInsideToSpawnPooledObject::_spawnAtBoxPosition);
    type.Field("_paintPoint", &DropInsideToSpawnPooledObject::_paintPoint);
    type.Requires<ItemDragIntoBoxController>();
}

void DropInsideToSpawnPooledObject::OnEnable() {
    Sibling<ItemDragIntoBoxController>().OnDropInsideTheBox.WhileEnabled(
        *this, [this](ItemDragIntoBoxController&, BoxController& box) {
            if (!_pool) return;
            if (_spawnAtBoxPosition) {
                // The box comes with the event, so the effect lands on the one that was hit,
                // whichever it is.
                SpawnAt(*_pool, box.Self().Position());
                return;
            }
            // The focus point is read after the wait, so the effect appears where the item is by
            // then, not where it was dropped. The pool is checked again because the reference may
            // have become empty in the meantime.
            AfterWholeMilliseconds(*this, SecondsBeforeSpawnAtItem, [this] {
                if (_pool) SpawnAt(*_pool, FocusPosition(_paintPoint.Get(), Self()));
            });
        });
}

void ItemDragIntoBoxDoAction::Data::Describe(Type<Data>& type) {
    type.Field("delay", &Data::delay);
    type.Field("doAction", &Data::doAction);
}

void ItemDragIntoBoxDoAction::Describe(Type<ItemDragIntoBoxDoAction>& type) {
    type.Field("_actions", &ItemDragIntoBoxDoAction::_actions).Required();
    type.Requires<ItemDragIntoBoxController>();
}

void ItemDragIntoBoxDoAction::OnStart() {
    Sibling<ItemDragIntoBoxController>().OnDropInsideTheBox.Add(*this, [this] {
        for (size_t i = 0; i < _actions.size(); ++i) {
            // The waits all start at the drop and do not queue: with delays of 0.5 and 0.2 the
            // second entry runs first. A further drop starts its own set of waits. The index is
            // looked up again when a wait ends, so `_actions` must not shrink before then.
            AfterWholeMilliseconds(*this, _actions[i].delay, [this, i] { _actions[i].doAction.Invoke(); });
        }
    });
}

void ClickToDoAction::Describe(Type<ClickToDoAction>& type) {
    type.Field("_doAction", &ClickToDoAction::_doAction);
    type.Requires<SpriteButton>();
}

void ClickToDoAction::OnEnable() {
    Sibling<SpriteButton>().OnClick.WhileEnabled(*this, [this] { _doAction.Invoke(); });
}

void ItemClickToShowOther::ItemClickToShow::Describe(Type<ItemClickToShow>& type) {
    type.Field("NumClick", &ItemClickToShow::NumClick);
    type.Field("Items", &ItemClickToShow::Items);
}

void ItemClickToShowOther::Describe(Type<ItemClickToShowOther>& type) {
    type.Field("_disableWhenReachedToMaxClick", &ItemClickToShowOther::_disableWhenReachedToMaxClick);
    type.Field("_items", &ItemClickToShowOther::_items).Required();
    type.Requires<SpriteButton>();
}

void ItemClickToShowOther::OnStart() {
    // Entries may stand in any order: for taps 1, 3 and 2 the highest is 3.
    for (const ItemClickToShow& entry : _items) _maxNumClick = std::max(_maxNumClick, entry.NumClick);
    Sibling<SpriteButton>().OnClick.Add(*this, &ItemClickToShowOther::Show);
}

void ItemClickToShowOther::Show() {
    ++_countClick;
    // With a highest tap of 3 and the flag set, the fourth tap changes nothing and the objects of
    // the third stay as they are. Without the flag, the fourth tap matches no entry and hides them
    // all.
    if (_disableWhenReachedToMaxClick && _countClick > _maxNumClick) return;
    const auto setEntries = [this](bool isShown) {
        for (const ItemClickToShow& entry : _items) {
            // Each pass handles one kind of entry: the showing pass takes those for the current
            // count, the hiding pass the others.
            if ((entry.NumClick == _countClick) != isShown) continue;
            for (const Ref<Object>& item : entry.Items) {
                if (item) item->SetActive(isShown);
            }
        }
    };
    // The order matters for an object in several entries: one listed for taps 1 and 2 is hidden
    // after either.
    setEntries(true);
    setEntries(false);  // an object of both kinds ends hidden
}

namespace Box {

void BoxChangeParentWhenDropIntoBox::Describe(Type<BoxChangeParentWhenDropIntoBox>& type) {
    type.Field("_newParent", &BoxChangeParentWhenDropIntoBox::_newParent);
    type.Requires<BoxController>();
}

void BoxChangeParentWhenDropIntoBox::OnEnable() {
    auto* box = Self().Find<BoxController>();
    if (!box) return;
    box->OnItemDropIntoSelf.WhileEnabled(*this, [this](ItemDragIntoBoxController& item) {
        item.Self().SetParent(_newParent.Get(), Keep::WorldPlace);
    });
}

}  // namespace Box

}  // namespace Qelta::Template::Organization
