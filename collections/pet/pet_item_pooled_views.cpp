/*
 * Shows the pet's items as pooled sprites: a portion of food that flies along a path and fades,
 * and a worn piece of equipment with extra sprites borrowed from a second pool. Whoever takes one
 * from its pool calls `Init`, which must overwrite what the last use left behind. The food gives
 * itself back when its sequence ends, while equipment stays until its holder calls `ReturnToPool`.
 */
#include "collections/pet/pet_item_pooled_views.h"

#include "engine/draw/sprite.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "framework/pool/pool.h"

namespace Qelta::Game {

void PetItemDropAnimation::Describe(Type<PetItemDropAnimation>& type) {
    type.Field("_path", &PetItemDropAnimation::_path).Required();
    type.Field("_duration", &PetItemDropAnimation::_duration);
    type.Field("_spriteRenderer", &PetItemDropAnimation::_spriteRenderer).Required();
    type.Rule("_path", "needs two points or more",
              [](const PetItemDropAnimation& drop) { return drop._path.size() >= 2; });
}

void PetItemDropAnimation::Init(const Asset<Sprite>& sprite) {
    // A reused object may still hold the sequence of its last flight, whose callback would return
    // it to the pool in the middle of this one.
    _sequence.Kill();
    _spriteRenderer->SetSprite(sprite);
    // The last flight faded the sprite to 0, so it has to be made opaque again.
    _spriteRenderer->SetColor(Color::White());
    Self().SetPosition(_path.front());
    const std::vector<Vec3> rest(_path.begin() + 1, _path.end());
    // With the default 0.3 seconds the fade starts at 0.15 and ends at 0.3, together with the
    // path.
    const float half = _duration * 0.5f;
    _sequence = Sequence(*this)
                    .Append(Tweens::Path(Self(), rest, _duration).SetEase(Ease::Linear))
                    .Insert(half, Tweens::Fade(*_spriteRenderer, 0, half))
                    .Call([this] { ReturnToPool(); });
}

void PetItemView_Equipment::Describe(Type<PetItemView_Equipment>& type) {
    type.Field("_spriteRenderer", &PetItemView_Equipment::_spriteRenderer).Required();
}

void PetItemView_Equipment::Init(const PetItemDataConfig& config, Pool& spritePool) {
    _config = &config;
    if (config.EquipmentSprite) {
        _spriteRenderer->SetEnabled(true);
        _spriteRenderer->SetSprite(config.EquipmentSprite);
        Self().SetLocalPosition(config.EquipmentLocalPosition);
        Self().SetLocalEulerAngles(config.EquipmentLocalEulerAngles);
        _spriteRenderer->SetSortingOrder(static_cast<int>(SortingOrderOf(config.PetItemSlotType)));
    } else {
        _spriteRenderer->SetEnabled(false);
    }
    for (const PetSubEquipment& sub : config.SubEquipments) {
        PooledObject* copy = spritePool.GetPooledObject();
        if (!copy) continue;
        // The extra sprites become siblings of this object, not children, so their places are
        // relative to the same parent. The caller must therefore set this object's parent before
        // `Init`.
        copy->Self().SetParent(Self().Parent(), Keep::LocalPlace);
        copy->Self().SetLocalPosition(sub.LocalPosition);
        copy->Self().SetLocalEulerAngles(sub.LocalEulerAngles);
        if (auto* renderer = copy->Self().Find<SpriteRenderer>()) {
            renderer->SetSprite(sub.Sprite);
            renderer->SetSortingOrder(static_cast<int>(sub.SortingOrder));
        }
        // Remembered so that `ReturnToPool` can give back each borrowed sprite.
        _subEquipments.emplace_back(*copy);
    }
}

void PetItemView_Equipment::ReturnToPool() {
    for (auto sub = _subEquipments.rbegin(); sub != _subEquipments.rend(); ++sub) {
        if (*sub) (*sub)->ReturnToPool();
    }
    _subEquipments.clear();
    _config = nullptr;
    PooledObject::ReturnToPool();
}

}  // namespace Qelta::Game
