/*
 * Registers a material's values by name, `width` as a positive one. The two burn fields' names
 * differ from those of their members.
 */
#include "engine/draw/material.h"

#include "engine/content/type.h"

namespace Engine {

void Material::Describe(Type<Material>& type) {
    type.Field("shader", &Material::shader);
    type.Field("color", &Material::color);
    type.Field("amount", &Material::amount);
    type.Field("width", &Material::width).Positive();
    type.Field("_BurnRadius", &Material::burnRadius);
    type.Field("_BurnInsideContrast", &Material::burnInsideContrast);
}

}  // namespace Engine
