/*
 * Registers both components' fields with the type system, each name tied to a member pointer, on
 * top of what their Component base describes.
 */
#include "platform/ui/canvas_group.h"

#include "platform/scene/type.h"

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
    type.Base<Component>()
        .Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

void Mask::Describe(Type<Mask>& type) { type.Base<Component>().Field("showMaskGraphic", &Mask::showMaskGraphic); }
