#pragma once
// The run screen's panel of the two item buttons and the charge bar: it passes the character's interface colours to
// all three and, on a wide screen, narrows the buttons and moves them and their icons.

#include <vector>

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"

class ChargeBar;
class ItemButton;
class RectTransform;

class InventoryPanel : public Component {
public:
    static void Describe(Type<InventoryPanel>& type);

    Ref<ItemButton> weaponButton;
    Ref<ItemButton> specialButton;
    Ref<ChargeBar> chargeBar;
    Ref<RectTransform> buttonLeft;
    Ref<RectTransform> buttonRight;
    std::vector<Ref<RectTransform>> icons;

    /// The charge bar's colours.
    std::vector<Color> colors() const;
    /// At least three: [0] tints the weapon button, [2] the special button; all go to the charge bar.
    void SetColors(const std::vector<Color>& colors);

    void Started() override;
};
