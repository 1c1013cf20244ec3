/*
 * Passes colours on to the buttons and the charge bar, and adjusts the layout once at start on a
 * wide screen. The panel stores no colours itself: colors() reads them back from the charge bar,
 * so without a bar the list is empty.
 */
#include "run/items/inventory_panel.h"

#include "foundation/core/app.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/ui/rect_transform.h"
#include "run/hud/charge_bar.h"
#include "run/items/item_button.h"
#include "screens/widgets/shadow_button.h"

namespace {

/// A wide screen's button: narrower and moved off the centre, its shadow told where it rests now.
void Widen(RectTransform* button, Vec2 anchoredPosition) {
    if (!button) return;
    button->sizeDelta = Vec2(33, 28);
    button->anchoredPosition = anchoredPosition;
    // Comes after the new size and position, since the shadow takes the button's present layout as
    // its resting state.
    if (ShadowButton* shadow = button->gameObject().GetComponentInParent<ShadowButton>())
        shadow->CalculateInitialState();
}

}  // namespace

void InventoryPanel::Describe(Type<InventoryPanel>& type) {
    type.Base<Component>()
        .Field("weaponButton", &InventoryPanel::weaponButton)
        .Field("specialButton", &InventoryPanel::specialButton)
        .Field("chargeBar", &InventoryPanel::chargeBar)
        .Field("buttonLeft", &InventoryPanel::buttonLeft)
        .Field("buttonRight", &InventoryPanel::buttonRight)
        .Field("icons", &InventoryPanel::icons);
}

std::vector<Color> InventoryPanel::colors() const {
    if (ChargeBar* bar = chargeBar.get()) return bar->colors();
    return {};
}

void InventoryPanel::SetColors(const std::vector<Color>& colors) {
    // Index 2 is read below, so a shorter list is refused whole and the charge bar keeps its
    // colours too.
    if (colors.size() < 3) return;
    if (ItemButton* button = weaponButton.get()) button->SetColor(colors[0]);
    if (ItemButton* button = specialButton.get()) button->SetColor(colors[2]);
    if (ChargeBar* bar = chargeBar.get()) bar->SetColors(colors);
}

void InventoryPanel::Started() {
    if (!App::isWideScreen()) return;
    Widen(buttonLeft.get(), Vec2(-5, 0));
    Widen(buttonRight.get(), Vec2(5, 0));
    // Sets the height alone; each icon keeps its own x.
    for (const Ref<RectTransform>& icon : icons)
        if (RectTransform* rect = icon.get()) rect->anchoredPosition.y = 4;
}
