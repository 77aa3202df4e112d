#include "app/types/types.h"
#include "engine/animation/animator.h"
#include "engine/draw/camera.h"
#include "engine/draw/material.h"
#include "engine/draw/sprite_mask.h"
#include "engine/draw/sprite_renderer.h"

namespace App {

using namespace Engine;

void AddEngineTypes(TypeRegistry& types) {
    types.Add<Camera>();
    types.Add<Material>();
    types.Add<SortingGroup>();
    types.Add<SpriteMask>();
    types.Add<SpriteRenderer>();
    types.Add<Animator>();
    types.Add<SharedStates>();
}

}  // namespace App
