/*
 * Covers the two stages of an item: Use applies its effects to the player, and for a retained item
 * OnComplete later takes them back and destroys the object. The base Use runs first and stores the
 * player, whom PlaySound, Frame and OnComplete then read through player(). RetainedItem tests the
 * same flags in Use and in OnComplete, so they must not change while the item works, or an effect
 * would be left on or undone without cause.
 */
#include "run/items/item.h"

#include "board/game_board.h"
#include "foundation/sound/sound_effects.h"
#include "platform/physics/collider.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/ui/ui_image.h"
#include "run/health/has_health.h"
#include "run/hud/charge_bar.h"
#include "run/hud/lifebar.h"
#include "run/player/player.h"
#include "run/view/player_view.h"
#include "screens/localisation/i18n.h"
#include "screens/widgets/special_overlay.h"

namespace {

// One reference for all items. It is filled by the first item created while a tagged board exists,
// and looked up again if it is empty when a later item is created.
Ref<GameBoard> sharedBoard;

/// The player's health component when the player is alive, else null.
HasHealth* LivingHealth(Player* player) {
    if (!player) return nullptr;
    HasHealth* health = player->gameObject().GetComponent<HasHealth>();
    return health && !health->killed ? health : nullptr;
}

}  // namespace

// The leading :: is needed because inside Item the plain name Type means the Weapon/Special enum,
// which hides the global template.
void Item::Describe(::Type<Item>& type) {
    type.Base<Component>()
        .Field("type", &Item::type)
        .Field("useSound", &Item::useSound)
        .Field("parentSound", &Item::parentSound)
        .Field("icon", &Item::icon)
        .Field("iconDisabled", &Item::iconDisabled)
        .Field("chargeCost", &Item::chargeCost)
        .Field("lifebarGain", &Item::lifebarGain)
        .Field("view", &Item::view)
        .Field("descriptionKey", &Item::descriptionKey)
        .Field("descriptionParameters", &Item::descriptionParameters)
        .Field("purchaseCost", &Item::purchaseCost_)
        .Field("requiredLevel", &Item::requiredLevel_)
        .Property("sheathed", &Item::sheathed)
        .Action("OnSheath", &Item::OnSheath)
        .Action("PlaySound", &Item::PlaySound);
}

GameBoard* Item::board() { return sharedBoard.get(); }

PlayerView* Item::playerView(Player* player) {
    return player ? player->gameObject().GetComponentInChildren<PlayerView>(true) : nullptr;
}

void Item::Created() {
    if (!sharedBoard)
        if (GameObject* holder = GameObject::FindWithTag("board")) sharedBoard = holder->GetComponent<GameBoard>();
    collider_ = gameObject().GetComponent<Collider>();
}

Player* Item::player() const { return player_.get(); }

void Item::SetPlayer(Player* player) { player_ = player; }

void Item::Use(Player* player) {
    SetPlayer(player);
    // A null player is still stored, then nothing else happens. The caller can't tell from the
    // return, so overrides have to repeat this check after calling the base.
    if (!player) return;
    if (Lifebar* lifebar = player->lifebar()) lifebar->AddAmount(lifebarGain);
    if (type == Type::Special && !player->isMoving())
        if (PlayerView* look = playerView(player)) look->SetState(PlayerView::State::Special, false, -1);
    // Moved before the collider is switched on, so that an item whose collider starts disabled
    // begins to collide at the player's place and not where it was created.
    transform().SetPosition(player->transform().position());
    if (Collider* collider = collider_.get()) collider->SetEnabled(true);
    sheathed_ = false;
    PlaySound();
}

void Item::OnSheath() {
    gameObject().SetActive(false);
    sheathed_ = true;
}

// An empty sound name means silence. Without a player the sound comes from the item's own
// position.
void Item::PlaySound() {
    if (useSound.empty()) return;
    SoundEffects* sounds = SoundEffects::instance();
    if (!sounds) return;
    Player* user = player();
    Vec3 at = user ? user->transform().position() : transform().position();
    sounds->PlaySound(useSound, at, parentSound ? &transform() : nullptr, true);
}

std::string Item::description() const {
    if (descriptionParameters.empty()) return i18n::GetString(descriptionKey);
    return i18n::GetString(descriptionKey, TextParams(descriptionParameters.begin(), descriptionParameters.end()));
}

std::string Item::purchasableName() const { return gameObject().name; }

void RetainedItem::Describe(::Type<RetainedItem>& type) {
    type.Base<Item>()
        .Field("fadeDuration", &RetainedItem::fadeDuration)
        .Field("uiColor", &RetainedItem::uiColor)
        .Field("overlaySprite", &RetainedItem::overlaySprite)
        .Field("followPlayer", &RetainedItem::followPlayer)
        .Field("pauseLifebar", &RetainedItem::pauseLifebar)
        .Field("pauseChargebar", &RetainedItem::pauseChargebar)
        .Field("blocksPlayerControls", &RetainedItem::blocksPlayerControls)
        .Field("resetChargeBarOnComplete", &RetainedItem::resetChargeBarOnComplete)
        .Field("canBeHurt", &RetainedItem::canBeHurt)
        .Field("canReset", &RetainedItem::canReset)
        .Field("scale", &RetainedItem::scale)
        .Property("completed", &RetainedItem::completed);
}

void RetainedItem::Use(Player* player) {
    Item::Use(player);
    if (!player) return;
    if (blocksPlayerControls) {
        // The old value is saved before it is overwritten. If something else had already blocked
        // the controls, false is saved and they stay blocked when this item completes.
        playerCouldBeController_ = player->canBeControlled;
        player->canBeControlled = false;
    }
    if (!canBeHurt)
        if (HasHealth* health = player->gameObject().GetComponent<HasHealth>()) health->SetEnabled(false);
    if (overlaySprite)
        if (SpecialOverlay* overlay = SpecialOverlay::instance()) overlay->FadeIn(overlaySprite, uiColor, fadeDuration);
    if (pauseLifebar)
        if (Lifebar* lifebar = player->lifebar()) lifebar->SetPaused(true);
    if (pauseChargebar)
        if (ChargeBar* chargeBar = player->chargeBar()) chargeBar->SetPaused(true);
    if (scale != 1)
        if (PlayerView* look = playerView(player)) look->ScaleToSize(scale, fadeDuration);
}

void RetainedItem::Frame() {
    // Follows by copying the position each frame, without becoming a child of the player.
    if (!followPlayer) return;
    if (Player* user = player()) transform().SetPosition(user->transform().position());
}

// At this level a restart is only heard; kinds with a timer or ticks override this to rewind them.
void RetainedItem::Reset() { PlaySound(); }

void RetainedItem::OnComplete() {
    if (completed_) return;
    // Set before onComplete is raised, so a listener that leads back here returns at once instead
    // of restoring and destroying twice.
    completed_ = true;
    if (overlaySprite)
        if (SpecialOverlay* overlay = SpecialOverlay::instance()) overlay->FadeOut(fadeDuration);
    // Listeners run before the restoring below, so they still find the controls blocked, the bars
    // paused and the health off if this item did so.
    onComplete.Raise();
    Player* user = player();
    // A dead or missing player gets nothing back: controls, bars, health and size stay as they
    // are. The overlay has been told to fade by then, and the object is destroyed in either case.
    if (HasHealth* health = LivingHealth(user)) {
        if (blocksPlayerControls) user->canBeControlled = playerCouldBeController_;
        if (!canBeHurt) health->SetEnabled(true);
        if (pauseLifebar)
            if (Lifebar* lifebar = user->lifebar()) lifebar->SetPaused(false);
        ChargeBar* chargeBar = user->chargeBar();
        if (pauseChargebar && chargeBar) chargeBar->SetPaused(false);
        if (resetChargeBarOnComplete && chargeBar) chargeBar->AdjustCharges(-999, false);
        if (scale != 1)
            if (PlayerView* look = playerView(user)) look->ScaleToSize(1, fadeDuration);
    }
    Destroy(gameObject());
}
