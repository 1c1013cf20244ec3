/*
 * Applies a set of temporary changes to the player's slot, charge bar and panel, and undoes them
 * once. Use notes what it touched and sets active_, and GiveBack works from those notes.
 * OnComplete gives everything back and takes the charges away; Destroyed catches an item that goes
 * without completing and leaves the charges alone.
 */
#include "run/specials/berserk_item.h"

#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "run/hud/charge_bar.h"
#include "run/items/inventory.h"
#include "run/items/inventory_panel.h"
#include "run/items/item_slot.h"
#include "run/player/player.h"
#include "run/specials/special_support.h"
#include "run/view/player_view.h"

namespace {

// May return null when there is no canvas or no panel, so the result has to be checked.
InventoryPanel* FindPanel() {
    GameObject* canvas = GameObject::FindWithTag("ui canvas");
    if (!canvas) return nullptr;
    if (Transform* panel = canvas->transform().Find("level ui/inventory panel"))
        if (auto* found = panel->gameObject().GetComponent<InventoryPanel>()) return found;
    // A canvas laid out otherwise still has its one panel somewhere.
    return canvas->GetComponentInChildren<InventoryPanel>(true);
}

}  // namespace

void BerserkItem::Describe(::Type<BerserkItem>& type) {
    type.Base<DurationItem>()
        .Field("temporarySpecial", &BerserkItem::temporarySpecial)
        .Field("temporaryChargeFillRate", &BerserkItem::temporaryChargeFillRate);
}

void BerserkItem::Created() {
    DurationItem::Created();
    // The panel takes a list of colours; this mode uses the item's one uiColor for three entries.
    uiColors.assign(3, uiColor);
}

void BerserkItem::Use(Player* player) {
    ChargeBar* bar = player ? player->chargeBar() : nullptr;
    // Read before anything below overwrites the rate, since GiveBack restores this value.
    if (bar) originalChargeFillRate = bar->fillRate;
    DurationItem::Use(player);
    if (!player) return;
    playerView = Item::playerView(player);
    Inventory* slots = player->inventory.get();
    if (ItemSlot* special = slots ? slots->specialSlot() : nullptr; special && temporarySpecial) {
        // `this` identifies the loan and is passed again to Return. Without a slot or a temporary
        // special, lentSlot_ stays null and nothing is returned.
        special->Lend(this, temporarySpecial.get());
        lentSlot_ = special;
    }
    chargeBar_ = bar;
    if (bar) bar->fillRate = temporaryChargeFillRate;
    inventoryPanel = FindPanel();
    if (InventoryPanel* panel = inventoryPanel.get()) panel->SetColors(uiColors);
    if (bar) bar->AdjustCharges(3, false);
    // Set only after the changes are made; a Use without a player returns earlier and leaves
    // nothing to undo.
    active_ = true;
}

void BerserkItem::GiveBack(bool takeCharges) {
    // After a normal completion, the second call from Destroyed ends here.
    if (!active_) return;
    active_ = false;
    if (ItemSlot* special = lentSlot_.get()) special->Return(this);
    lentSlot_ = nullptr;
    if (ChargeBar* bar = chargeBar_.get()) {
        bar->fillRate = originalChargeFillRate;
        if (takeCharges) bar->AdjustCharges(-3, false);
    }
    if (InventoryPanel* panel = inventoryPanel.get()) {
        const PlayerView* look = playerView.get();
        // The hero's colours are read from the view now, not saved in Use; with no view or fewer
        // than three colours the panel is not touched.
        if (look && look->uiColors().size() >= 3)
            panel->SetColors(std::vector<Color>(look->uiColors().begin(), look->uiColors().end()));
    }
}

void BerserkItem::OnComplete() {
    if (completed()) return;
    GiveBack(true);
    DurationItem::OnComplete();
}

void BerserkItem::Destroyed() {
    GiveBack(false);
    DurationItem::Destroyed();
}
