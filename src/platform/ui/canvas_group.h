#pragma once
// Settings for a whole branch of the interface: its alpha multiplies everything drawn under it, and it can make the
// controls under it not interactable or let pointers pass through it.

#include "platform/scene/component.h"

template <class T>
class Type;

class CanvasGroup : public Component {
public:
    static void Describe(Type<CanvasGroup>& type);

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    /// Takes no alpha, interactability or raycast blocking from groups above.
    bool ignoreParentGroups = false;
};

/// Clips what is drawn under its object to the object's rectangle (the box around it, when turned), and lets
/// pointers hit nothing under it outside that rectangle. The object's own graphic shows when `showMaskGraphic`.
class Mask : public Component {
public:
    static void Describe(Type<Mask>& type);

    bool showMaskGraphic = true;
};
