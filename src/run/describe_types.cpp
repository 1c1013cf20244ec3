/*
 * Registers the run's component types in one pass, grouped roughly by folder. Most types get a
 * direct TypeOf call, while the buff kinds and the specials are handed to their own functions. A
 * type's fields, properties and actions are given by its own Describe, as ChaserTrap and the
 * enemies do, so this list holds only the type names. A new component that content must name
 * before one exists needs an entry here or in one of those functions.
 */
#include "run/describe_types.h"

#include "platform/scene/type.h"
#include "run/buffs/buff.h"
#include "run/buffs/buff_view.h"
#include "run/buffs/buffs_view.h"
#include "run/buffs/kinds/describe_kinds.h"
#include "run/camera/camera_target.h"
#include "run/camera/main_scene_camera.h"
#include "run/chaser/chaser.h"
#include "run/chaser/chaser_trap.h"
#include "run/enemies/caster_enemy.h"
#include "run/enemies/enemy.h"
#include "run/enemies/hexer_lightning.h"
#include "run/enemies/shield_enemy.h"
#include "run/enemies/thrower_enemy.h"
#include "run/health/has_health.h"
#include "run/health/has_health_piece.h"
#include "run/health/health_effector.h"
#include "run/health/killable.h"
#include "run/hud/charge_bar.h"
#include "run/hud/combo_tracker.h"
#include "run/hud/lifebar.h"
#include "run/hud/lifebar_audio.h"
#include "run/input/generic_input.h"
#include "run/input/joystick_position.h"
#include "run/input/player_controller.h"
#include "run/input/player_controller_ai.h"
#include "run/input/player_controller_keys.h"
#include "run/input/player_controller_swipe.h"
#include "run/input/player_controller_tap.h"
#include "run/input/swipe_gesture.h"
#include "run/input/tutorial.h"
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
#include "run/pickups/charge_adjust_potion.h"
#include "run/pickups/heal_potion.h"
#include "run/pickups/weapon_pickup_charge.h"
#include "run/pieces/bats.h"
#include "run/pieces/board_kills.h"
#include "run/pieces/board_pickups.h"
#include "run/pieces/chest.h"
#include "run/pieces/currency.h"
#include "run/pieces/environment_reverb.h"
#include "run/pieces/gates.h"
#include "run/pieces/move_effectors.h"
#include "run/pieces/pickup.h"
#include "run/pieces/points.h"
#include "run/pieces/whisp.h"
#include "run/player/fast_foward.h"
#include "run/player/player.h"
#include "run/player/restrict_player_to_x.h"
#include "run/projectiles/homing_projectile.h"
#include "run/projectiles/projectile.h"
#include "run/projectiles/unbreakable_contact.h"
#include "run/specials/describe_specials.h"
#include "run/view/death_blood.h"
#include "run/view/player_trail.h"
#include "run/view/player_view.h"

void Run::DescribeTypes() {
    // Enemy stands apart from its kinds, which come near the end. Its description names
    // HasHealthPiece as base, and that type has its own entry only further down, so the list is
    // not sorted with bases first.
    TypeOf<Enemy>();

    // items/, buffs/ and projectiles/
    TypeOf<Item>();
    // RetainedItem has no header of its own among the includes; it comes in with one of the other
    // item headers.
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
    // The base type that Enemy::buff and HexerLightning::hexPrefab refer to; the concrete kinds
    // follow through BuffKinds below.
    TypeOf<Buff>();
    TypeOf<BuffsView>();
    TypeOf<BuffView>();
    // Buff kinds are kept in their own list, so a new kind belongs there and not here.
    BuffKinds::DescribeTypes();
    // ChaserTrap refers to this type for its friendly ghost, which it fires as a projectile.
    TypeOf<Projectile>();
    TypeOf<HomingProjectile>();
    // Not a type description: this is an install step that runs along with the registration, so
    // dropping it as a duplicate of the lines around it would lose its effect.
    UnbreakableContact::Install();
    Run::DescribeSpecials();

    // run/health, run/player, run/hud (charge bar and combo) and run/pieces (the loot of killed objects).
    TypeOf<Killable>();
    TypeOf<HasHealth>();
    // The base that Enemy extends with sight, attacks and knock-back.
    TypeOf<HasHealthPiece>();
    TypeOf<HealthEffector>();
    TypeOf<Player>();
    TypeOf<RestrictPlayerToX>();
    TypeOf<FastFoward>();
    TypeOf<ChargeBar>();
    TypeOf<ComboTracker>();
    TypeOf<ComboTracker2>();
    TypeOf<Currency>();
    TypeOf<Points>();
    TypeOf<Chest>();
    TypeOf<Pickup>();

    // run/hud (the life bar) and run/camera.
    TypeOf<Lifebar>();
    TypeOf<LifebarAudio>();
    TypeOf<HeartAnimationTrigger>();
    TypeOf<CameraTarget>();
    TypeOf<MainSceneCamera>();

    // run/pieces: the board's effectors, pick-ups, gates and creatures
    TypeOf<MoveEffectorOB>();
    TypeOf<MoveEffectorSlope>();
    TypeOf<MoveEffectorWall>();
    TypeOf<StickyTrap>();
    TypeOf<ShopEntrance>();
    TypeOf<Coin>();
    TypeOf<HealthPickup>();
    TypeOf<LifebarRateResetter>();
    TypeOf<KeyPickup>();
    TypeOf<CastleEntrance>();
    TypeOf<CastleExit>();
    TypeOf<CemeteryEntrance>();
    TypeOf<ForestEntrance>();
    TypeOf<DesertEntrance>();
    TypeOf<DesertEntranceAnimationEvents>();
    TypeOf<Whisp>();
    TypeOf<WhispGenerator>();
    TypeOf<Bat>();
    TypeOf<BatSwarmTrigger>();
    TypeOf<EnvironmentReverb>();
    TypeOf<BoardKills>();

    // pickups/ (potions and the weapon pick-up charge) and chaser/ (the gravestone's ghost)
    TypeOf<HealPotion>();
    TypeOf<ChargeAdjustPotion>();
    TypeOf<WeaponPickupCharge>();
    // The trap refers to Chaser through its ghostPrefab field, so both are needed for a scene that
    // holds a gravestone with a hostile ghost.
    TypeOf<ChaserTrap>();
    TypeOf<Chaser>();

    // input/ and enemies/
    TypeOf<GenericInput>();
    TypeOf<SwipeGesture>();
    TypeOf<JoystickPosition>();
    TypeOf<PlayerController>();
    TypeOf<PlayerControllerTap>();
    TypeOf<PlayerControllerSwipe>();
    TypeOf<PlayerControllerKeys>();
    // Like RetainedItem, this controller has no include under its own name and arrives through
    // another input header.
    TypeOf<PlayerControllerGamepad>();
    TypeOf<PlayerControllerAI>();
    TypeOf<Tutorial>();
    // The enemy kinds shown with Enemy as their base inherit its described fields, such as
    // visionRange and attackCap, and add only their own.
    TypeOf<ShieldEnemy>();
    TypeOf<CasterEnemy>();
    // Not an enemy but a plain component: the bolt that CasterEnemy instantiates from its
    // spellPrefab.
    TypeOf<HexerLightning>();
    TypeOf<ThrowerEnemy>();

    // view: the character's looks, its trail and the run's blood
    TypeOf<PlayerView>();
    TypeOf<PlayerTrail>();
    TypeOf<PlayerTrailGenerator>();
    TypeOf<DeathBlood>();
}
