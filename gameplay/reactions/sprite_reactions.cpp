/*
 * Changes sprites in answer to drops and taps, by swapping the picture or by tinting. Each
 * component takes its trigger from a component on the same object and listens only while it is
 * enabled. The two drop reactions of an item do their own work, the delayed tint as one sequence
 * that a new pick-up or drop cancels, while the button and the box reactions both pass their list
 * and sound to `FadeEach` and hold the tweens it returns.
 */
#include "gameplay/reactions/sprite_reactions.h"

#include "engine/draw/sprite.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "framework/audio/sound_so.h"
#include "gameplay/boxes/box_controller.h"
#include "gameplay/input/sprite_button.h"
#include "gameplay/items/item_drag_into_box_controller.h"

namespace Qelta::Template::Organization {

void DropInsideToDeform::DeformData::Describe(Type<DeformData>& type) {
    type.Field("Sprite", &DeformData::Sprite).Required();
    type.Field("Position", &DeformData::Position);
}

void DropInsideToDeform::Describe(Type<DropInsideToDeform>& type) {
    type.Field("_deformDatas", &DropInsideToDeform::_deformDatas).Required();
    type.Requires<ItemDragIntoBoxController>();
    type.Requires<SpriteRenderer>();
}

void DropInsideToDeform::OnEnable() {
    Sibling<ItemDragIntoBoxController>().OnDropInsideTheBox.WhileEnabled(*this, &DropInsideToDeform::Deform);
}

void DropInsideToDeform::Deform() {
    if (_deformDatas.empty()) {
        Log::Error("{}: has no _deformDatas to choose from", Path());
        return;
    }
    const Vec3 position = Self().Position();
    const DeformData* nearest = &_deformDatas.front();
    for (const DeformData& data : _deformDatas) {
        // Strictly less, so of two points equally far away the earlier listed one stays. With
        // points at x = 0 and x = 4 and the item at x = 3, the distances are 3 and 1 and the
        // second is taken.
        if (glm::distance(data.Position, position) < glm::distance(nearest->Position, position))
            nearest = &data;
    }
    Sibling<SpriteRenderer>().SetSprite(nearest->Sprite);
}

void DropInsideToFadeSprite::Data::Describe(Type<Data>& type) {
    type.Field("Target", &Data::Target).Required();
    type.Field("FromColor", &Data::FromColor);
    type.Field("ToColor", &Data::ToColor);
    type.Field("Duration", &Data::Duration);
}

void DropInsideToFadeSprite::Describe(Type<DropInsideToFadeSprite>& type) {
    type.Field("_sfx", &DropInsideToFadeSprite::_sfx);
    type.Field("_datas", &DropInsideToFadeSprite::_datas);
    type.Requires<ItemDragIntoBoxController>();
}

void DropInsideToFadeSprite::OnEnable() {
    // Puts the sprites in their starting colours before any drop; with the default `FromColor`
    // they are fully transparent until the tint runs.
    Reset();
    auto& item = Sibling<ItemDragIntoBoxController>();
    item.OnBeginDrag.WhileEnabled(*this, &DropInsideToFadeSprite::Reset);
    item.OnDropInsideTheBox.WhileEnabled(*this, &DropInsideToFadeSprite::Fade);
}

void DropInsideToFadeSprite::Reset() {
    // Stopped before the colours are set, or a tint still running would write over them.
    _sequence.Kill();
    for (const Data& data : _datas) {
        if (data.Target) data.Target->SetColor(data.FromColor);
    }
}

void DropInsideToFadeSprite::Fade() {
    Reset();
    Sequence sequence = Sequence(*this).Wait(SecondsBeforeFade);
    // Follows the wait, so the sound comes at 0.25 seconds, just as the tints begin.
    if (_sfx) sequence.Call([sfx = _sfx] { sfx->PlaySFX(); });
    for (const Data& data : _datas) {
        // Inserted at a fixed time instead of appended, so the tints run side by side: durations
        // of 1 and 2 seconds end at 1.25 and 2.25 seconds after the drop.
        if (data.Target)
            sequence.Insert(SecondsBeforeFade, Tweens::Tint(*data.Target, data.ToColor, data.Duration));
    }
    _sequence = sequence;
}

namespace Item {

void ClickToFadeSprites::Describe(Type<ClickToFadeSprites>& type) {
    type.Field("_spriteRenderer", &ClickToFadeSprites::_spriteRenderer).Required();
    type.Field("_sfxWhenStart", &ClickToFadeSprites::_sfxWhenStart);
    type.Requires<SpriteButton>();
}

void ClickToFadeSprites::OnEnable() {
    _button = Sibling<SpriteButton>();
    _button->OnClick.WhileEnabled(*this, [this] { _tweens = FadeEach(_spriteRenderer, _sfxWhenStart); });
}

}  // namespace Item

namespace Box {

void BoxCollectItemToFadeSprite::Describe(Type<BoxCollectItemToFadeSprite>& type) {
    type.Field("_spriteRenderer", &BoxCollectItemToFadeSprite::_spriteRenderer).Required();
    type.Field("_sfxWhenStart", &BoxCollectItemToFadeSprite::_sfxWhenStart);
    type.Requires<BoxController>();
}

void BoxCollectItemToFadeSprite::OnEnable() {
    _box = Sibling<BoxController>();
    _box->OnItemDropIntoSelf.WhileEnabled(*this,
                                          [this] { _tweens = FadeEach(_spriteRenderer, _sfxWhenStart); });
}

}  // namespace Box

}  // namespace Qelta::Template::Organization
