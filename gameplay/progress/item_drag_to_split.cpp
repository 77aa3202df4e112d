/*
 * Cuts pieces off an item as distance adds up. Each split advances `_currentIndex`, changes what
 * is left of the item, sends the piece to its resting place and may close the gate for a pause.
 * The item completes with the last piece, without waiting for its flight.
 */
#include "gameplay/progress/item_drag_to_split.h"

#include "engine/draw/sprite.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "framework/audio/sound_so.h"

namespace Qelta::Template::Organization {

void ItemDragToSplit::Describe(Type<ItemDragToSplit>& type) {
    type.Base<WorkedItem>();
    type.Field("_sprites", &ItemDragToSplit::_sprites);
    type.Field("_splitItemRenderers", &ItemDragToSplit::_splitItemRenderers).Required();
    type.Field("_moveDistanceToSplitItem", &ItemDragToSplit::_moveDistanceToSplitItem).Positive();
    type.Field("_moveDuration", &ItemDragToSplit::_moveDuration);
    type.Field("_sfxBeginSplit", &ItemDragToSplit::_sfxBeginSplit);
    type.Field("_delayBetweenSplit", &ItemDragToSplit::_delayBetweenSplit);
    type.Field("CanSplitItem", &ItemDragToSplit::CanSplitItem);
}

void ItemDragToSplit::AddDistance(float distance) {
    if (IsCompleted() || !CanSplitItem) return;
    _currentMoveDistance += distance;
    if (PiecesLeft() > 0 && _currentMoveDistance >= _moveDistanceToSplitItem) Split();
    if (PiecesLeft() == 0) MarkCompleted();
}

int ItemDragToSplit::PiecesLeft() const {
    // With three renderers, the starting index of -1 gives 3 and index 2 gives 0. An empty list
    // gives 0 from the start.
    return static_cast<int>(_splitItemRenderers.size()) - 1 - _currentIndex;
}

void ItemDragToSplit::Split() {
    // The index goes first, because the steps below read it as the piece that comes off now.
    ++_currentIndex;
    _currentMoveDistance = 0;
    if (_sfxBeginSplit) _sfxBeginSplit->PlaySFX();
    ShowRest();
    SendOff(*_splitItemRenderers[_currentIndex]);
    if (_delayBetweenSplit > 0 && PiecesLeft() > 1) Run(Pause());
}

void ItemDragToSplit::ShowRest() {
    auto& picture = Sibling<SpriteRenderer>();
    // With two sprites and four pieces, the first two splits change the picture, the third hides
    // it and the fourth switches the object off. With a sprite for each piece, the object stays
    // active.
    if (_currentIndex < std::ssize(_sprites)) {
        picture.SetSprite(_sprites[_currentIndex]);
    } else if (PiecesLeft() > 0) {
        picture.SetEnabled(false);  // the collider has to stay, or the rest could never be cut
    } else {
        Self().SetActive(false);
    }
}

void ItemDragToSplit::SendOff(SpriteRenderer& piece) const {
    constexpr float FadeDuration = 0.4f;

    Object& object = piece.Self();
    object.SetActive(true);
    // The piece already stands where it is to end, so its present position and alpha serve as end
    // values, and the tweens start from the item and from transparent.
    Tweens::Move(object, object.Position(), _moveDuration).From(Self().Position());
    Tweens::Fade(piece, piece.GetColor().a, FadeDuration).From(0.f);
}

Task<> ItemDragToSplit::Pause() {
    CanSplitItem = false;
    co_await Delay(_delayBetweenSplit);
    CanSplitItem = true;
}

}  // namespace Qelta::Template::Organization
