#pragma once

#include <vector>

#include "collections/pet/pet_configs.h"
#include "engine/tween/tween.h"
#include "framework/pool/pooled_object.h"

namespace Engine {
class Sprite;
class SpriteRenderer;
}  // namespace Engine

namespace Orbkit {
class Pool;
}

namespace Qelta::Game {

/// A portion of food that flies into the pet's mouth and fades as it arrives.
class PetItemDropAnimation final : public PooledObject {
public:
    static void Describe(Type<PetItemDropAnimation>& type);

    void Init(const Asset<Sprite>& sprite);

private:
    std::vector<Vec3> _path;  // world points; the first is the start
    float _duration = 0.3f;   // seconds
    Ref<SpriteRenderer> _spriteRenderer;
    Tween _sequence;
};

/// One piece of equipment on the pet, with its extra sprites beside it.
class PetItemView_Equipment final : public PooledObject {
public:
    static void Describe(Type<PetItemView_Equipment>& type);

    const PetItemDataConfig* Config() const { return _config; }
    void Init(const PetItemDataConfig& config, Pool& spritePool);
    void ReturnToPool() override;

private:
    const PetItemDataConfig* _config = nullptr;
    Ref<SpriteRenderer> _spriteRenderer;
    std::vector<Ref<PooledObject>> _subEquipments;
};

}  // namespace Qelta::Game
