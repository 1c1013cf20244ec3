#pragma once
// Holds a slot for the scene to point at; it does nothing itself.

#include "platform/core/ref.h"
#include "platform/scene/component.h"

class ItemSlot;

class ItemContainer : public Component {
public:
    static void Describe(Type<ItemContainer>& type);

    Ref<ItemSlot> itemSlot;
};
