/*
 * Shows the player's figure by switching between models: jump poses during a hop, a standing,
 * attacking, handstand or special pose after it. A move event calls Flip, which shows the next
 * jump pose and starts a delay as long as the hop; its end calls Land, which has SetState choose
 * the pose. A state set in mid-hop is just stored, and Land shows it. While the flat icon is up
 * instead, Flip plays a clip on that. Death takes over with a move of its own, whose end releases
 * the particles and removes the death model.
 */
#include "run/view/player_view.h"

#include "board/pieces/board_markers.h"
#include "board/voxel/particles/voxel_particles.h"
#include "board/voxel/voxel_model.h"
#include "effects/color_flash_mesh.h"
#include "foundation/clock/stepper.h"
#include "foundation/core/x_animation.h"
#include "foundation/core/x_game_object.h"
#include "foundation/sound/sound_effects.h"
#include "foundation/tween/x_game_object_tween.h"
#include "platform/animation/animation.h"
#include "platform/animation/animator.h"
#include "platform/render/asset_store.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"
#include "run/buffs/kinds/hex_debuff.h"
#include "run/health/has_health.h"
#include "run/health/health_effector.h"
#include "run/hud/lifebar.h"
#include "run/player/player.h"

namespace {

void Show(const Ref<GameObject>& model, bool shown) {
    if (GameObject* object = model.get()) object->SetActive(shown);
}

/// The model at `index` of a set, or null for an empty set.
Ref<GameObject> At(const std::vector<Ref<GameObject>>& set, int index) {
    // The index wraps, so 5 in a set of 3 gives model 2; an empty set has to be caught first, as
    // it would mean a modulo by zero.
    if (set.empty()) return {};
    return set[static_cast<size_t>(index) % set.size()];
}

/// The pit the killer stands for, if it is one.
const Hole* HoleOf(const HealthEffector* killer) {
    return killer ? killer->gameObject().GetComponent<Hole>() : nullptr;
}

float DefaultSeconds(float time) {
    // Without a stepper the time counts as plain seconds. Whether one exists is asked before the
    // default one is fetched.
    Stepper* clock = Stepper::stepperExists() ? Stepper::defaultStepper() : nullptr;
    return clock ? clock->StepperTimeToSeconds(time) : time;
}

}  // namespace

void PlayerView::Describe(Type<PlayerView>& type) {
    type.Base<Component>()
        .Field("uiColors", &PlayerView::_uiColors)
        .Field("jumpModels", &PlayerView::jumpModels)
        .Field("standModels", &PlayerView::standModels)
        .Field("standAttackModels", &PlayerView::standAttackModels)
        .Field("handstandModels", &PlayerView::handstandModels)
        .Field("specialModel", &PlayerView::specialModel)
        .Field("deathModel", &PlayerView::deathModel)
        .Field("icon", &PlayerView::icon)
        .Field("smallIcon", &PlayerView::_smallIcon)
        .Field("mediumIcon", &PlayerView::_mediumIcon)
        .Field("deathParticles", &PlayerView::deathParticles)
        .Field("useSpecialForStartView", &PlayerView::useSpecialForStartView)
        .Field("player", &PlayerView::player)
        .Field("animator", &PlayerView::animator)
        .Field("specialSound", &PlayerView::specialSound)
        .Field("deathSound", &PlayerView::deathSound)
        .Field("deathDuration", &PlayerView::deathDuration)
        .Property("flipped", &PlayerView::flipped, &PlayerView::SetFlipped)
        .Property("state", [](const PlayerView& v) { return v.state; })
        .Property("deathMoveDistance", [](const PlayerView& v) { return v.deathMoveDistance; })
        .Action("FinishFlip", &PlayerView::FinishFlip)
        .Action("FlipRight", &PlayerView::FlipRight)
        .Action("FlipLeft", &PlayerView::FlipLeft)
        .Action("Die", &PlayerView::Die)
        .Action("MarkForAttack", &PlayerView::MarkForAttack)
        .Action("SetVisible", &PlayerView::SetVisible)
        .Action("SetStandIndex", &PlayerView::SetStandIndex);
}

void PlayerView::Created() {
    // Gives the first SetState or Flip a model to hide.
    currentStandModel = At(standModels, 0);
    if (useSpecialForStartView) SetState(State::Special, false, -1);
    if (SpriteRenderer* flat = icon.get())
        if (Transform* parent = flat->transform().parent())
            iconAnimation = parent->gameObject().GetComponent<Animation>();
    // A player already set in the field still has to go through SetPlayer, as that is where the
    // listeners are added.
    if (Player* bound = player.get()) SetPlayer(bound);
}

void PlayerView::SetPlayer(Player* bound) {
    // The old listeners go first, so binding the same player again does not add them twice.
    Unsubscribe();
    player = bound;
    if (!bound) return;
    if (HasHealth* health = bound->GetComponent<HasHealth>()) health->onKilled.Add(this, &PlayerView::OnPlayerKilled);
    bound->onMoveStart.Add(this, &PlayerView::OnMoveStart);
    subscribed_ = bound;
}

Player* PlayerView::GetPlayer() const { return player.get(); }

void PlayerView::Unsubscribe() {
    // The listeners are removed from the player they were added to, which need not be the one in
    // the public field now.
    Player* old = subscribed_.get();
    subscribed_ = nullptr;
    if (!old) return;
    if (HasHealth* health = old->GetComponent<HasHealth>()) health->onKilled.Remove(this, &PlayerView::OnPlayerKilled);
    old->onMoveStart.Remove(this, &PlayerView::OnMoveStart);
}

void PlayerView::OnMoveStart(Index2 delta) { Flip(delta); }

void PlayerView::Frame() {
    Player* bound = player.get();
    // The duration is a divisor below, so zero must not get past here.
    if (!bound || bound->duration <= 0) return;
    // Speed effects change the hop's duration mid-flight: the flip keeps its fraction done.
    if (flipDelay && !flipDelay->complete && flipDelay->duration != bound->duration) {
        flipDelay->SetDuration(bound->duration, true);
        flipDelay->Step(0);
    }
    // One flip clip lasts exactly one hop, whatever the clock.
    if (Animator* flip = animator.get()) {
        Stepper* clock = Stepper::stepperExists() ? Stepper::defaultStepper() : nullptr;
        // A hop half as long as the clip gives a rate of 2, one twice as long gives 0.5. It is
        // worked out every frame because the duration can change during a hop.
        float rate = CLIP_LENGTH / bound->duration;
        flip->speed = clock ? clock->SecondsToStepperTime(rate) : rate;
    }
}

bool PlayerView::flipRunning() const { return flipDelay && flipDelay->isRunning(); }

// An active figure flips through its models; otherwise the icon plays its clip. Without a player
// both take CLIP_LENGTH as the hop's length.
void PlayerView::Flip(Index2 delta) {
    Player* bound = player.get();
    if (gameObject().activeSelf()) {
        flipped_ = !flipped_;
        // The earlier flip is ended before its delay is replaced, so that one delay at a time
        // stands for the hop.
        if (flipDelay && flipDelay->isRunning()) flipDelay->Stop(true);
        flipDelay = LumoTween::Delay::Make(bound ? bound->duration : CLIP_LENGTH, [this] { Land(); });
        if (Animator* flip = animator.get()) {
            flip->SetBool("instant", false);
            flip->SetBool("flipped", flipped_);
            // A controller may turn the figure with the hop's side: "left" is set when it has one.
            if (flip->HasParameter("left")) flip->SetBool("left", delta.x < 0);
        }
        // The standing model and the last jump pose are hidden before the index moves on, since
        // the index is what tells which pose is up. With three poses the hops go 0, 1, 2, 0.
        Show(currentStandModel, false);
        Show(At(jumpModels, jumpModelIndex), false);
        jumpModelIndex = jumpModels.empty() ? 0 : (jumpModelIndex + 1) % static_cast<int>(jumpModels.size());
        Show(At(jumpModels, jumpModelIndex), true);
        return;
    }
    Animation* flat = iconAnimation.get();
    // Neither figure nor icon is on show, so there is nothing to flip.
    if (!flat || !flat->gameObject().activeSelf()) return;
    flat->Stop();
    // The hop's duration is in default-clock time, so it is turned into seconds for the clip.
    XAnimation::SetDuration(*flat, DefaultSeconds(bound ? bound->duration : CLIP_LENGTH), false);
    // A hop towards negative x takes FLIP_RIGHT_CLIP, one towards positive x FLIP_LEFT_CLIP. A
    // straight hop repeats the clip of the last sideways one.
    if (delta.x < 0)
        iconClip = FLIP_RIGHT_CLIP;
    else if (delta.x > 0)
        iconClip = FLIP_LEFT_CLIP;
    flat->Play(iconClip);
}

void PlayerView::FinishFlip() {
    if (flipDelay && flipDelay->isRunning()) flipDelay->Stop(true);
}

void PlayerView::Land() {
    const Player* bound = player.get();
    if (!bound) return;
    // A recent attack shows as one even when nothing marked it, also one made for the player by something else.
    State landing = state;
    if (bound->timeSinceAttack() < DefaultSeconds(ATTACK_MEMORY)) landing = State::Attacking;
    SetState(landing, flipped_, -1);
    // Cleared without drawing again: the pose just shown stays up, but a mark such as an attack
    // counts for one landing.
    state = State::Standing;
}

void PlayerView::SetState(State next, bool flip, int modelIndex) {
    state = next;
    // During a flip just the state is kept, and `flip` and `modelIndex` are dropped; Land calls
    // again with its own when the flip ends.
    if (flipRunning()) return;
    flipped_ = flip;
    if (Animator* flipper = animator.get()) {
        flipper->SetBool("instant", true);
        flipper->SetBool("flipped", flip);
        // The tiny update makes the animator act on both flags now instead of on its next frame.
        flipper->Update(0.0001f);
    }
    Show(currentStandModel, false);
    for (const Ref<GameObject>& model : jumpModels) Show(model, false);

    // Pick the set, then the model within it.
    std::vector<Ref<GameObject>>* set = nullptr;
    int* index = nullptr;
    // The order of these cases is the priority. A flipped figure with handstand models shows one
    // in any state, even Special. Special needs its own model, and without one it falls to the
    // attack set like any other state but Standing.
    if (flip && !handstandModels.empty()) {
        set = &handstandModels;
        index = &handstandModelIndex;
    } else if (next == State::Special && specialModel) {
        // Facing up the board, as the special's pose is drawn, unless a hop is turning him or he is hexed.
        if (Player* bound = player.get();
            bound && !(bound->move() && bound->move()->isRunning()) && !bound->HasBuff<HexDebuff>())
            bound->transform().SetRotation(Math::LookRotation({0, 0, 1}));
        currentStandModel = specialModel;
    } else if (next != State::Standing) {
        set = &standAttackModels;
        index = &attackModelIndex;
    } else {
        set = &standModels;
        index = &standModelIndex;
    }
    // The special model belongs to no set, so showing it moves no index.
    if (set) {
        int count = static_cast<int>(set->size());
        // With -1 the set's next model is shown and its index moves on: of three models, index 2
        // shows the last and stores 0. A given index is wrapped and stored as it is, so 4 shows
        // model 1 and the next -1 shows model 1 again. An empty set shows nothing.
        int shown = modelIndex == -1 ? *index : modelIndex;
        if (count > 0) shown %= count;
        currentStandModel = At(*set, shown);
        *index = count > 0 ? (modelIndex == -1 ? (shown + 1) % count : shown) : 0;
    }
    Show(currentStandModel, true);
}

std::shared_ptr<Texture> PlayerView::skin() const {
    // The first standing model speaks for the whole figure. A missing model, renderer or material
    // gives null, which SetSkin ignores.
    GameObject* first = At(standModels, 0).get();
    MeshRenderer* renderer = first ? first->GetComponent<MeshRenderer>() : nullptr;
    if (!renderer) return nullptr;
    const Material* material = renderer->materialFor(0);
    return material ? material->mainTexture : nullptr;
}

void PlayerView::SetSkin(std::shared_ptr<Texture> texture) {
    if (!texture) return;
    // A voxel model wears its own palette of the skin's name, whether it has shown itself yet or not (a texture put
    // on it before it wakes would give way to its default palette); other drawables take the texture as it is.
    // The skin's name is the picture's, without its folder ("skins/Panda/red", "models/heroes/panda/red": red).
    const std::string name = texture->name.substr(texture->name.rfind('/') + 1);
    // A voxel model that has no palette of this name keeps the one it wears.
    auto paint = [&](const Ref<GameObject>& model) {
        GameObject* object = model.get();
        if (!object) return;
        if (VoxelModel* voxels = object->GetComponent<VoxelModel>()) {
            if (!name.empty() && AssetStore<Texture>::Find(voxels->model + "/" + name)) voxels->SetSkin(name);
        } else if (object->GetComponent<Drawable>()) {
            XGameObject::SetTexture(*object, texture);
        }
    };
    for (const auto* set : {&jumpModels, &standModels, &standAttackModels, &handstandModels})
        for (const Ref<GameObject>& model : *set) paint(model);
    paint(specialModel);
    paint(deathModel);
    // The search includes inactive children, as the burst may be hidden until the death. A texture
    // that is not a Texture2D leaves it with none.
    if (VoxelParticles* burst = gameObject().GetComponentInChildren<VoxelParticles>(true))
        burst->texture = std::dynamic_pointer_cast<Texture2D>(texture);
}

void PlayerView::SetVisible(bool visible) { gameObject().SetActive(visible); }

void PlayerView::ShowIcon(bool showIcon, std::shared_ptr<Material> material) {
    // Exactly one of figure and icon is switched on, and Flip reads the figure's switch to choose
    // what to animate. With no icon animation the figure is still hidden or shown.
    gameObject().SetActive(!showIcon);
    Animation* flat = iconAnimation.get();
    if (!flat) return;
    flat->gameObject().SetActive(showIcon);
    if (!material) return;
    // The icon may be inactive here, so the search includes inactive objects. Without a material
    // the sprite keeps its own.
    if (SpriteRenderer* sprite = flat->gameObject().GetComponentInChildren<SpriteRenderer>(true))
        sprite->SetSharedMaterial(std::move(material));
}

std::shared_ptr<Sprite> PlayerView::GetIconSprite() const {
    SpriteRenderer* flat = icon.get();
    return flat ? flat->sprite : nullptr;
}

void PlayerView::ScaleToSize(float size, float duration) {
    // Two tweens must not drive the scale together, so the earlier one is ended first.
    if (scaleTween && scaleTween->isRunning()) scaleTween->Stop(true);
    scaleTween = LumoTween::XGameObjectTween::scaleTo(gameObject(), Vec3(size), duration, EaseFunctions::easeOut);
}

void PlayerView::OnPlayerKilled(HealthEffector* killer) {
    // The body is thrown away from the killer. Without one it follows the death particles' forward
    // or, failing those, the figure's own.
    Vec3 direction = killer           ? transform().position() - killer->transform().position()
                     : deathParticles ? deathParticles->transform().forward()
                                      : transform().forward();
    direction.y = 0;
    // A killer straight above or below leaves no level direction, and normalizing a zero vector
    // would give no usable numbers.
    if (glm::length(direction) < 1e-6f) direction = -transform().forward();
    direction = glm::normalize(direction);
    // The figure faces against its throw, towards the killer. With the killer at z 3 and the
    // figure at z 1, the throw is (0, 0, -1) and the figure looks along (0, 0, 1).
    transform().SetRotation(Math::LookRotation(-direction));

    // The death lasts as long as the life bar takes to run out, so that the results come when the burst is done.
    const Player* bound = player.get();
    const Lifebar* bar = bound ? bound->lifebar() : nullptr;
    float duration = bar ? bar->depletionDuration : deathDuration;
    const Hole* pit = HoleOf(killer);
    const bool hole = pit != nullptr;
    if (hole) {
        // The body falls instead of being thrown, but keeps the facing set above. With the lift
        // added below, the move is 0.25 - 10 = -9.75 in y.
        direction = {0, -1, 0};
        deathMoveDistance = 10;
        duration = 10;
    }
    // The move outlives the view when the player's object goes first; its end then does nothing.
    Ref<PlayerView> self = this;
    auto end = [self, direction] {
        if (PlayerView* view = self.get()) view->EndDeathMove(direction);
    };
    if (GameObject* model = deathModel.get()) {
        deathMove = LumoTween::XGameObjectTween::moveBy(*model, direction * deathMoveDistance + Vec3(0, 0.25f, 0),
                                                        duration, EaseFunctions::easeOut, end);
        Show(currentStandModel, false);
        for (const Ref<GameObject>& jump : jumpModels) Show(jump, false);
        model->SetActive(true);
        // Detached with its world place kept, so the model no longer moves or hides with the view;
        // EndDeathMove therefore has to destroy it itself.
        model->transform().SetParent(nullptr, true);
        // A body falling into a pit does not blink. Elsewhere the blink scales with the death: a
        // duration of 1.2 gives 0.1 and 0.2.
        if (!hole)
            if (ColorFlashMesh* blink = model->GetComponentInChildren<ColorFlashMesh>(true))
                blink->Flash(4, duration / 12, duration / 6);
    } else {
        // Without a death model a plain delay keeps the timing, so the particles still come at the
        // end.
        deathMove = LumoTween::Delay::Make(duration, end);
    }
    // The pending flip is dropped, because its end, Land, would bring a standing model back on
    // show.
    if (flipDelay) flipDelay->Stop(false);
    if (scaleTween && scaleTween->isRunning()) scaleTween->Stop(true);
    // A hidden figure, as when the icon is shown, dies without a sound.
    if (gameObject().activeInHierarchy()) PlayDeathSound(pit);
}

void PlayerView::PlayDeathSound(const Hole* pit) {
    SoundEffects* sounds = SoundEffects::instance();
    if (!sounds) return;
    SoundEffects::SoundEffect* sound = sounds->GetSoundEffect(deathSound);
    if (!sound) return;
    // From the bottom of a pit the scream sounds through the pit's own mixer group, this once.
    const std::string ownGroup = sound->mixerGroup;
    if (pit) sound->mixerGroup = pit->mixerGroup;
    sounds->PlaySound(sound, transform().position());
    // The sound is the shared entry, so its own group is put back once it has been played;
    // otherwise later deaths would go through the pit's group too.
    sound->mixerGroup = ownGroup;
}

void PlayerView::EndDeathMove(Vec3 direction) {
    if (VoxelParticles* burst = deathParticles.get()) XParticleSystem::Release(burst, direction);
    if (GameObject* model = deathModel.get()) Destroy(*model);
}

void PlayerView::Destroyed() {
    Unsubscribe();
    if (scaleTween) scaleTween->Stop(false);
    // The delay's end holds a plain `this`, so it must not outlive the view. The death move is
    // left alone, as its end goes through a Ref and finds the view gone.
    if (flipDelay) flipDelay->Stop(false);
}
