/*
 * Sends out the cubs: Use and Reset both end in NewCub, which gets a lane from NextLane, makes and
 * dresses a cub, enlists it and starts its timer. The lanes in use are read from the cubs' shared
 * queue, so nothing about them is kept here.
 */
#include "run/summons/panda_cub_item.h"

#include "foundation/tween/delay.h"
#include "platform/scene/content.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "run/player/player.h"
#include "run/summons/panda_cub.h"
#include "run/view/player_view.h"

void PandaCubItem::Describe(::Type<PandaCubItem>& type) {
    type.Base<DurationItem>()
        .Field("pandaDuration", &PandaCubItem::pandaDuration)
        .Field("pandaCubPrefab", &PandaCubItem::pandaCubPrefab);
}

int PandaCubItem::NextLane() {
    auto& cubs = PandaCub::activeCubs();
    if (cubs.empty()) return 1;
    if (cubs.size() == 1) return cubs.front()->primaryLane() == 1 ? -1 : 1;
    PandaCub* oldest = cubs.front().get();
    const int lane = oldest->primaryLane();
    // Finish takes the oldest out of the queue, so enlisting the new cub brings it back to two.
    oldest->Finish();
    return lane;
}

void PandaCubItem::Use(Player* player) {
    DurationItem::Use(player);
    NewCub();
}

void PandaCubItem::Reset() {
    DurationItem::Reset();
    NewCub();
}

void PandaCubItem::NewCub() {
    const PandaCub* prefab = pandaCubPrefab.get();
    if (!prefab || !player()) return;
    const int lane = NextLane();
    PandaCub& cub = Content::Instantiate(*prefab);
    // Started picks the entry cell from the lane, so the lane must be set before it runs.
    cub.SetPrimaryLane(lane);
    if (PlayerView* look = playerView(player())) cub.SetSkin(look->skin());
    PandaCub::Enlist(cub);
    Ref<PandaCub> made(cub);
    // Each cub has its own timer, which does nothing if that cub has gone or finished already.
    LumoTween::Delay::Make(pandaDuration, [made] {
        if (PandaCub* following = made.get()) following->Finish();
    });
}
