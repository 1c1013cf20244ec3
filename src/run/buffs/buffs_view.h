#pragma once
// The run screen's buff bar: a row with one entry per buff the player holds, added as the player takes buffs.
// Entries take themselves away when their buff completes.

#include <vector>

#include "platform/core/ref.h"
#include "platform/scene/component.h"

class Buff;
class BuffView;
class HorizontalLayoutGroup;
class Player;
class UiImage;

class BuffsView : public Component {
public:
    static void Describe(Type<BuffsView>& type);

    /// The entry that is copied for each buff; it is the bar's one child that is not an entry.
    Ref<BuffView> entryTemplate;
    Ref<UiImage> background;
    Ref<HorizontalLayoutGroup> layoutGroup;
    /// The row's spacing by number of entries.
    std::vector<float> countSpacing;

    Player* player() const;
    /// Leaves the former player, adds entries for the new one's buffs and follows its new ones.
    void SetPlayer(Player* player);
    /// The bar's children minus the one that is not an entry.
    int buffCount() const;
    void OnBuffAdded(Buff* buff);

private:
    Ref<Player> player_;
};
