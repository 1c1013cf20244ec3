/*
 * Polls the slot and the player each frame and sets the button's icons, state and background from
 * them, so a change of template or cooldown shows without any event. SetPlayer has to supply both
 * before Frame does anything, and the BetterButton is looked up on the same object at creation.
 * SetColor tints the frame images at once, while the background picks up the stored colour in the
 * next Frame.
 */
#include "run/items/item_button.h"

#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/ui/ui_image.h"
#include "run/items/item.h"
#include "run/items/item_slot.h"
#include "run/player/player.h"
#include "screens/widgets/better_button.h"

void ItemButton::Describe(Type<ItemButton>& type) {
    type.Base<Component>()
        .Field("backgroundHighlighted", &ItemButton::backgroundHighlighted)
        .Field("icon", &ItemButton::icon)
        .Field("iconDisabled", &ItemButton::iconDisabled)
        .Field("highlight", &ItemButton::highlight_)
        .Field("outline", &ItemButton::outline_)
        .Field("shine", &ItemButton::shine_)
        .Field("background", &ItemButton::background)
        .Field("color", &ItemButton::color)
        .Action("SetColor", &ItemButton::SetColor);
}

UiImage* ItemButton::highlight() const { return highlight_.get(); }
UiImage* ItemButton::outline() const { return outline_.get(); }
UiImage* ItemButton::shine() const { return shine_.get(); }
BetterButton* ItemButton::button() const { return button_.get(); }
Player* ItemButton::player() const { return player_.get(); }
ItemSlot* ItemButton::itemSlot() const { return itemSlot_.get(); }

void ItemButton::Created() { button_ = gameObject().GetComponent<BetterButton>(); }

void ItemButton::SetPlayer(Player* player, ItemSlot* itemSlot) {
    player_ = player;
    itemSlot_ = itemSlot;
}

void ItemButton::SetColor(Color c) {
    color = c;
    for (UiImage* image : {highlight(), outline(), shine()})
        if (image) image->color = Color(c.r, c.g, c.b, image->color.a);
}

void ItemButton::Frame() {
    ItemSlot* slot = itemSlot();
    Player* user = player();
    if (!slot || !user) return;
    Item* prefab = slot->itemPrefab();
    // With an empty slot the old sprites stay in place, which does not show because both icon
    // images are disabled below.
    if (prefab) {
        if (UiImage* image = icon.get()) image->sprite = prefab->icon;
        if (UiImage* image = iconDisabled.get()) image->sprite = prefab->iconDisabled;
    }
    // The template is tested before it is dereferenced, so an empty slot is simply not ready. A
    // slot with time left is not ready either, whatever the player could pay.
    const bool ready = slot->time() <= 0 && prefab && user->CanUseItem(*prefab);
    if (BetterButton* pressable = button()) pressable->SetInteractable(ready);
    // The greyed icon stands in for the icon while the button cannot be pressed; an empty slot shows neither.
    if (UiImage* image = icon.get()) image->SetEnabled(ready);
    if (UiImage* image = iconDisabled.get()) image->SetEnabled(!ready && prefab);
    if (UiImage* image = background.get()) image->color = backgroundHighlighted ? color : Color(0, 0, 0, 1);
}
