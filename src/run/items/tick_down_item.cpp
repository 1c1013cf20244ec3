/*
 * Counts ticks down from the moment of use. Use leads to Reset, which ticks at once; Frame and
 * outside callers add the later ticks through the same Tick. With 3 ticks and a cooldown of 1,
 * OnTick runs at about 0, 1 and 2 seconds.
 */
#include "run/items/tick_down_item.h"

#include "platform/scene/type.h"
#include "platform/scene/world.h"
#include "run/player/player.h"

void TickDownItem::Describe(::Type<TickDownItem>& type) {
    type.Base<RetainedItem>()
        .Field("ticks", &TickDownItem::ticks)
        .Field("autoTick", &TickDownItem::autoTick)
        .Field("autoTickCooldown", &TickDownItem::autoTickCooldown)
        .Field("ticksRemaining", &TickDownItem::ticksRemaining)
        .Field("cooldown", &TickDownItem::cooldown)
        .Action("Tick", &TickDownItem::Tick);
}

void TickDownItem::Use(Player* player) {
    RetainedItem::Use(player);
    Reset();
}

void TickDownItem::Reset() {
    RetainedItem::Reset();
    ticksRemaining = ticks;
    cooldown = autoTickCooldown;
    Tick();
}

void TickDownItem::Frame() {
    RetainedItem::Frame();
    if (!autoTick || completed()) return;
    cooldown -= Time::deltaTime();
    if (cooldown <= 0) Tick();
}

void TickDownItem::Tick() {
    if (completed()) return;
    Player* user = player();
    // Starting with zero ticks, or losing the user, completes the item without running OnTick.
    if (!user || ticksRemaining <= 0) {
        OnComplete();
        return;
    }
    if (followPlayer) transform().SetPosition(user->transform().position());
    OnTick();
    if (--ticksRemaining == 0) OnComplete();
    cooldown = autoTickCooldown;
}
