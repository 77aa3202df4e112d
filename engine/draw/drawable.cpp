/*
 * Registers the sortable components' fields by name. `Drawable` takes over those of `Sorted`
 * through `Base`, whereas `Overlay`, which is no `Sorted`, registers its own `order`.
 */
#include "engine/draw/drawable.h"

#include "engine/content/type.h"

namespace Engine {

void Sorted::Describe(Type<Sorted>& type) {
    type.Field("sortingLayer", &Sorted::_sortingLayer);
    type.Field("order", &Sorted::_order);
    type.Operation("SetSortingOrder", &Sorted::SetSortingOrder);
}

void Drawable::Describe(Type<Drawable>& type) {
    type.Base<Sorted>();
    type.Field("maskInteraction", &Drawable::_maskInteraction);
}

void Overlay::Describe(Type<Overlay>& type) {
    type.Field("order", &Overlay::_order);
}

}  // namespace Engine
