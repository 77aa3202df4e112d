#pragma once

#include <vector>

#include "engine/text/localisation.h"
#include "framework/singleton/singleton_mono.h"

namespace Engine {
struct Material;
class ParticleSystem;
class Sprite;
}  // namespace Engine

namespace Orbkit {
class Pool;
}

namespace Qelta::Template::Organization {
class ItemDragHintableController;
class ItemDragIntoBoxController;
}  // namespace Qelta::Template::Organization

namespace Qelta::Game {

/// Rewards each placing of an item that came out of a bag: a flash, sparks, and now and then some praise.
/// Its template is "templates/managers/vfx_manager".
class VFXManager final : public SingletonMono<VFXManager> {
public:
    static constexpr int K_FACTOR_TO_SHOW_TEXT_EFFECTS = 3;  ///< placings for each praise

    static void Describe(Type<VFXManager>& type);

    /// Once, at start-up.
    void Init();

private:
    void WatchLevel();
    void Watch(Template::Organization::ItemDragIntoBoxController& item);
    Task<> Burst(Ref<Template::Organization::ItemDragHintableController> item);
    void CountPlacing();
    Task<> Praise(size_t rank);

    Asset<Material> rainbowMaterial;
    TemplateOf<ParticleSystem> snapVFX;
    std::vector<Asset<Sprite>> _textEffect;  // the mildest first
    std::vector<TextKey> _textEffectWords;   // written on those, in the player's language
    Ref<Pool> _textVFXPool;
    int _itemSnappedCounter = 0;  // in this level
};

}  // namespace Qelta::Game
