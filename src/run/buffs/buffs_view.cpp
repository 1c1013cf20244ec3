/*
 * Turns the buffs of a player into entries of the bar. SetPlayer runs the buffs already held
 * through OnBuffAdded, then subscribes the same method to the player's event, so old and new buffs
 * take one path. Each entry is a copy of the template placed under this object, which is why
 * entries are counted by children.
 */
#include "run/buffs/buffs_view.h"

#include "platform/scene/content.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/ui_image.h"
#include "run/buffs/buff.h"
#include "run/buffs/buff_view.h"
#include "run/player/player.h"

void BuffsView::Describe(Type<BuffsView>& type) {
    type.Base<Component>()
        .Field("template", &BuffsView::entryTemplate)
        .Field("background", &BuffsView::background)
        .Field("layoutGroup", &BuffsView::layoutGroup)
        .Field("countSpacing", &BuffsView::countSpacing)
        .Property("buffCount", &BuffsView::buffCount);
}

Player* BuffsView::player() const { return player_.get(); }

void BuffsView::SetPlayer(Player* player) {
    if (Player* former = player_.get()) former->onBuffAdded.Remove(this, &BuffsView::OnBuffAdded);
    player_ = player;
    if (!player) return;
    // The loop walks a copy, so a change to the player's own list meanwhile cannot upset it.
    const std::vector<Ref<Buff>> held = player->buffs;
    for (const Ref<Buff>& buff : held) OnBuffAdded(buff.get());
    player->onBuffAdded.Add(this, &BuffsView::OnBuffAdded);
}

// With the template and three entries there are 4 children, so the answer is 3; an entry that is
// still fading counts until it is destroyed.
int BuffsView::buffCount() const { return static_cast<int>(transform().childCount()) - 1; }

void BuffsView::OnBuffAdded(Buff* buff) {
    // A buff that ended inside its own use (a potion) has nothing left to show.
    if (!buff || !buff->showsInBar() || buff->completed()) return;
    BuffView* original = entryTemplate.get();
    if (!original) return;
    BuffView& entry = Content::Instantiate(*original, &transform());
    entry.transform().SetLocalPosition(Vec3(0));
    entry.gameObject().SetActive(true);
    entry.SetBuff(buff);
    const int entries = buffCount();
    if (HorizontalLayoutGroup* layout = layoutGroup.get();
        layout && entries >= 1 && static_cast<int>(countSpacing.size()) > entries)
        layout->spacing = countSpacing[entries - 1];
    if (UiImage* image = background.get()) image->SetEnabled(transform().childCount() > 0);
}
