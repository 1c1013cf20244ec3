/*
 * Runs the scripted first steps as a gate between the input controllers and the player. Initialize
 * binds the controllers to the tutorial and starts step 1; Move and CanUseItem then let through
 * only what the step and the overlay's current state both allow, and Next advances the two
 * together. Complete binds the controllers straight to the player, and Destroy or the player's
 * death ends the tutorial.
 */
#include "run/input/tutorial.h"

#include "foundation/tween/x_colour_tweens.h"
#include "platform/animation/animator.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/ui/graphic.h"
#include "run/health/has_health.h"
#include "run/hud/charge_bar.h"
#include "run/hud/lifebar.h"
#include "run/items/item.h"
#include "run/player/player.h"

namespace {
constexpr float kAttackLifeGain = 0.2f;
/// Default-clock units of the highlight's fade.
constexpr float kHighlightFade = 3;
constexpr Color kHighlightGreen{0, 1, 0, 1};
}  // namespace

void Tutorial::Describe(Type<Tutorial>& type) {
    type.Base<PlayerController>()
        .Field("animator", &Tutorial::animator)
        .Field("lifebarHighlight", &Tutorial::lifebarHighlight)
        .Field("step", &Tutorial::step)
        .Field("controllers", &Tutorial::controllers)
        .Action("Next", &Tutorial::Next)
        .Action("Complete", &Tutorial::Complete)
        .Action("Destroy", &Tutorial::Destroy);
}

Tutorial::Tutorial()
    : hopRightHash_(Animator::StringToHash("hop_right")),
      hopRight2Hash_(Animator::StringToHash("hop_right 2")),
      hopLeftHash_(Animator::StringToHash("hop_left")),
      backflipHash_(Animator::StringToHash("backflip")) {}

void Tutorial::Initialize(Player* player, const std::vector<PlayerController*>& list) {
    // The tutorial's own controllable is the player, so hops it queues go there, while the
    // controllers below get the tutorial as theirs.
    SetPlayer(player, player);
    // Drops what an earlier call subscribed to, so a repeated call doesn't listen to two players.
    Unsubscribe();
    if (player) {
        watchedPlayer_ = player;
        player->onAttack.Add(this, &Tutorial::OnAttack);
        if (HasHealth* health = player->hasHealth()) {
            health->onKilled.Add(this, &Tutorial::OnDeath);
            watchedHealth_ = health;
        }
    }
    controllers.clear();
    for (PlayerController* controller : list) {
        controllers.emplace_back(controller);
        // A null entry keeps its place in the list but isn't bound.
        if (controller) controller->SetPlayer(player, this);
    }
    if (Animator* overlay = animator.get()) overlay->gameObject().SetActive(true);
    // Comes last, when everything is bound: on the first start it takes `step` from 0 to 1, which
    // opens the gate for the first hop.
    Next();
}

void Tutorial::Next() {
    ++step;
    if (Animator* overlay = animator.get()) overlay->SetInteger("step", step);
}

bool Tutorial::InState(int hash) const {
    // Without an overlay no state matches, so every gate stays shut.
    const Animator* overlay = animator.get();
    return overlay && overlay->currentStateHash() == hash;
}

void Tutorial::Move(Index2 moveDelta) {
    switch (step) {
        case 1:
            // The step changes at once but the overlay may take a while to reach its state. A hop
            // made in between is dropped, not kept for later.
            if (moveDelta != RIGHT_HOP || !InState(hopRightHash_)) return;
            PlayerController::Move(moveDelta);
            Next();
            break;
        case 2:
            if (moveDelta != LEFT_HOP || !InState(hopLeftHash_)) return;
            PlayerController::Move(moveDelta);
            Next();
            break;
        case 3:
            if (moveDelta != RIGHT_HOP || !InState(hopRight2Hash_)) return;
            PlayerController::Move(moveDelta);
            // The scripted throw must be payable.
            if (ChargeBar* charges = player() ? player()->chargeBar() : nullptr)
                if (!charges->HasCharges(1)) charges->AdjustCharges(1, false);
            // Moves on to step 4 before the event is raised, so listeners already find the weapon
            // step set.
            Next();
            onHopsComplete.Raise();
            break;
        default:
            break;
    }
}

bool Tutorial::CanUseItem(const Item& item) {
    // Asking has an effect: a yes takes `step` from 4 to 5, so a second question about the same
    // throw gets a no. UseWeapon therefore has to ask just once per use.
    if (step != 4 || item.type != Item::Type::Weapon || !InState(backflipHash_)) return false;
    Next();
    return true;
}

void Tutorial::Complete() {
    Player* user = player();
    // Controllers that have gone are skipped. The tutorial keeps its own subscriptions to the
    // player until it is destroyed.
    for (const Ref<PlayerController>& controller : controllers)
        if (PlayerController* c = controller.get()) c->SetPlayer(user, user);
    onComplete.Raise();
}

void Tutorial::OnAttack() {
    Graphic* highlight = lifebarHighlight.get();
    if (highlight) highlight->gameObject().SetActive(true);
    if (Lifebar* bar = player() ? player()->lifebar() : nullptr) bar->AddAmount(kAttackLifeGain);
    // The life gain above doesn't depend on the highlight; only the flash does.
    if (!highlight) return;
    const Color from = kHighlightGreen;
    // An earlier fade leaves the alpha at 0, so the colour is set back to opaque before the next
    // fade starts from it.
    highlight->color = from;
    XImage::ColorTo(*highlight, Color(from.r, from.g, from.b, 0), kHighlightFade);
}

void Tutorial::OnDeath(HealthEffector*) { Destroy(); }

void Tutorial::Unsubscribe() {
    // Either object may have gone already. Clearing both references makes a second call do
    // nothing, which matters because Destroy and Destroyed both come here.
    if (Player* watched = watchedPlayer_.get()) watched->onAttack.Remove(this, &Tutorial::OnAttack);
    if (HasHealth* health = watchedHealth_.get()) health->onKilled.Remove(this, &Tutorial::OnDeath);
    watchedPlayer_ = nullptr;
    watchedHealth_ = nullptr;
}

void Tutorial::Destroy() {
    // Unsubscribes right away, so that attacks no longer reach the tutorial whenever its object
    // actually goes.
    Unsubscribe();
    if (Graphic* highlight = lifebarHighlight.get()) highlight->gameObject().SetActive(false);
    ::Destroy(gameObject());
}

void Tutorial::Destroyed() { Unsubscribe(); }
