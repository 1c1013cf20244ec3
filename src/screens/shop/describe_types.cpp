/*
 * Describes the shop's component types and joins the free-chest card to the shop.
 * ShopAnimationEvents gets its description here, with three actions and no fields.
 */
#include "screens/shop/describe_types.h"

#include "foundation/sound/simple_music_stepper.h"
#include "platform/animation/animation.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_mixer.h"
#include "platform/scene/type.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"
#include "run/player/player.h"
#include "run/view/player_view.h"
#include "screens/cards/chest_cards.h"
#include "screens/localisation/localizers.h"
#include "screens/shop/get_gold_popup.h"
#include "screens/shop/old_woman_quips.h"
#include "screens/shop/shop.h"
#include "screens/shop/shop_animation_events.h"
#include "screens/shop/shop_scene.h"
#include "screens/shop/shop_tv.h"
#include "screens/skill_tree/skill_tree.h"
#include "screens/skill_tree/skill_tree_confirmation.h"

void ShopAnimationEvents::Describe(Type<ShopAnimationEvents>& type) {
    type.Base<Component>()
        .Action("ShowShop", &ShopAnimationEvents::ShowShop)
        .Action("ShowWorld", &ShopAnimationEvents::ShowWorld)
        .Action("ShutDoor", &ShopAnimationEvents::ShutDoor);
}

// The TypeOf calls are made for their effect and their results are dropped; a new shop component
// needs its own line here to be found by name. The card's hook only sets a static flag, so it can
// run before any shop scene exists, and it must be in place before the card is used.
void ShopTypes::DescribeTypes() {
    TypeOf<ShopScene>();
    TypeOf<Shop>();
    TypeOf<ShopAnimationEvents>();
    TypeOf<OldWomanQuips>();
    TypeOf<ShopTv>();
    TypeOf<GetGoldPopup>();
    TypeOf<GetGoldListItem>();
    // The free-chest card opens the shop on its chest panel.
    FreeChestNotification::showShopChestsOnStart = [] { ShopScene::SHOW_CHESTS_ON_START = true; };
}
