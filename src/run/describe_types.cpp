#include "run/describe_types.h"

#include "platform/scene/type.h"
#include "run/buffs/buff.h"
#include "run/buffs/buff_view.h"
#include "run/buffs/buffs_view.h"
#include "run/enemies/enemy.h"
#include "run/health/killable.h"
#include "run/items/character_skill_tree.h"
#include "run/items/duration_item.h"
#include "run/items/homing_missiles_item.h"
#include "run/items/inventory.h"
#include "run/items/inventory_panel.h"
#include "run/items/item.h"
#include "run/items/item_button.h"
#include "run/items/item_container.h"
#include "run/items/item_slot.h"
#include "run/items/multi_throw_item.h"
#include "run/items/player_move_item.h"
#include "run/items/quick_shot_item.h"
#include "run/items/throw_item.h"
#include "run/items/tick_down_item.h"
#include "run/player/player.h"
#include "run/projectiles/homing_projectile.h"
#include "run/projectiles/projectile.h"

void Run::DescribeTypes() {
    TypeOf<Player>();
    TypeOf<Killable>();
    TypeOf<Enemy>();

    // items/, buffs/ and projectiles/
    TypeOf<Item>();
    TypeOf<RetainedItem>();
    TypeOf<DurationItem>();
    TypeOf<TickDownItem>();
    TypeOf<PlayerMoveItem>();
    TypeOf<ThrowItem>();
    TypeOf<MultiThrowItem>();
    TypeOf<QuickShotItem>();
    TypeOf<HomingMissilesItem>();
    TypeOf<ItemSlot>();
    TypeOf<Inventory>();
    TypeOf<CharacterSkillTree>();
    TypeOf<ItemButton>();
    TypeOf<InventoryPanel>();
    TypeOf<ItemContainer>();
    TypeOf<Buff>();
    TypeOf<BuffsView>();
    TypeOf<BuffView>();
    TypeOf<Projectile>();
    TypeOf<HomingProjectile>();
}
