#pragma once
// The on-screen button of one item slot: it shows the slot item's icons, tints its frame with the character's
// colour, and can be pressed only while the slot is ready and the player could use the item.

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"

class BetterButton;
class ItemSlot;
class Player;
class UiImage;

class ItemButton : public Component {
public:
    static void Describe(Type<ItemButton>& type);

    /// The background takes the button colour instead of black.
    bool backgroundHighlighted = false;
    Ref<UiImage> icon;
    Ref<UiImage> iconDisabled;
    Ref<UiImage> background;
    Color color{1, 1, 1, 1};

    UiImage* highlight() const;
    UiImage* outline() const;
    UiImage* shine() const;
    BetterButton* button() const;
    Player* player() const;
    ItemSlot* itemSlot() const;

    void SetPlayer(Player* player, ItemSlot* itemSlot);
    /// Tints highlight, outline and shine, each keeping its own alpha.
    void SetColor(Color c);

    void Created() override;
    void Frame() override;

private:
    Ref<UiImage> highlight_;
    Ref<UiImage> outline_;
    Ref<UiImage> shine_;
    Ref<BetterButton> button_;
    Ref<Player> player_;
    Ref<ItemSlot> itemSlot_;
};
