/*
 * Draws the trail in segments that outlive their maker. The generator makes a segment under itself
 * and, at a teleport, finishes it and makes another that takes over its smoothed combo. Each
 * segment updates its own opacity every frame, also after it has been let go, and then waits for
 * its ribbon to empty before it destroys itself. The player's death finishes a segment too,
 * without starting a new one.
 */
#include "run/view/player_trail.h"

#include "effects/better_trail_renderer.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/content.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"
#include "run/health/has_health.h"
#include "run/player/player.h"
#include "run/view/combo_level.h"

void PlayerTrail::Describe(Type<PlayerTrail>& type) {
    type.Base<Component>()
        .Field("minAlpha", &PlayerTrail::minAlpha)
        .Field("maxAlpha", &PlayerTrail::maxAlpha)
        .Field("fadeRate", &PlayerTrail::fadeRate)
        .Field("particles", &PlayerTrail::particles)
        .Field("trailRenderer", &PlayerTrail::trailRenderer)
        .Field("comboAmountLerp", &PlayerTrail::comboAmountLerp)
        .Property("finished", [](const PlayerTrail& t) { return t.finished; });
}

void PlayerTrail::Initialize(Player* player, Transform* parent, const Gradient& gradient) {
    player_ = player;
    transform().SetParent(parent, false);
    transform().SetLocalPosition(Vec3(0));
    // Ribbon and particles share one gradient; their opacity is set apart from it, in Frame.
    if (BetterTrailRenderer* ribbon = trailRenderer.get()) ribbon->gradient = gradient;
    if (ParticleSystem* stream = particles.get())
        stream->colorOverLifetime.color = MinMaxGradient::FromGradient(gradient);
}

void PlayerTrail::Finish(bool /*completeLine*/) {
    finished = true;
    transform().SetParent(nullptr, true);
}

// Initialize has to come first: a segment that has no player at this point does not hear of the
// death.
void PlayerTrail::Started() {
    if (Player* bound = player_.get())
        if (HasHealth* health = bound->GetComponent<HasHealth>()) {
            health->onKilled.Add(this, &PlayerTrail::OnPlayerKilled);
            subscribed_ = true;
        }
}

void PlayerTrail::OnPlayerKilled(HealthEffector* /*killer*/) { Finish(false); }

void PlayerTrail::Frame() {
    // Closes a share of the gap each frame: at a fadeRate of 1 and frames of 0.1 s, a full combo
    // lifts it from 0 to 0.1, then to 0.19. Once the player is gone, the last value stays.
    if (Player* bound = player_.get())
        comboAmountLerp = Math::Lerp(comboAmountLerp, ComboLevel(*bound), Time::deltaTime() * fadeRate);
    float alpha = minAlpha + (maxAlpha - minAlpha) * comboAmountLerp;
    if (ParticleSystem* stream = particles.get()) {
        Color& start = stream->main.startColor.color;
        start = Color(start.r, start.g, start.b, alpha);
    }
    BetterTrailRenderer* ribbon = trailRenderer.get();
    if (ribbon) ribbon->alpha = alpha;
    // A finished segment without a ribbon goes at once, as there is nothing to wait for.
    if (finished && (!ribbon || ribbon->empty())) Destroy(gameObject());
}

void PlayerTrail::Destroyed() {
    if (!subscribed_) return;
    if (Player* bound = player_.get())
        if (HasHealth* health = bound->GetComponent<HasHealth>())
            health->onKilled.Remove(this, &PlayerTrail::OnPlayerKilled);
}

void PlayerTrailGenerator::Describe(Type<PlayerTrailGenerator>& type) {
    type.Base<Component>()
        .Field("distanceThreshold", &PlayerTrailGenerator::distanceThreshold)
        .Field("gradient", &PlayerTrailGenerator::gradient)
        .Field("player", &PlayerTrailGenerator::player)
        .Field("trailPrefab", &PlayerTrailGenerator::trailPrefab)
        .Action("ReplaceTrail", &PlayerTrailGenerator::ReplaceTrail);
}

void PlayerTrailGenerator::NewTrail(float comboAmountLerp) {
    if (!trailPrefab) return;
    PlayerTrail& trail = Content::Instantiate(*trailPrefab);
    currentTrail = &trail;
    trail.Initialize(player.get(), &transform(), gradient);
    // Set after the template is copied, so that smoothing goes on from this value and the opacity
    // does not jump.
    trail.comboAmountLerp = comboAmountLerp;
}

void PlayerTrailGenerator::ReplaceTrail() {
    PlayerTrail* current = currentTrail.get();
    // The reference is empty when the last segment has destroyed itself, as happens some time
    // after the player's death, or when none was made.
    if (!current) {
        NewTrail(0);
        return;
    }
    float carried = current->comboAmountLerp;
    current->Finish(false);
    NewTrail(carried);
}

void PlayerTrailGenerator::Started() {
    if (Player* bound = player.get()) {
        bound->beforeTeleport.Add(this, &PlayerTrailGenerator::BeforeTeleport);
        // The player is kept apart from the public field, so Destroyed removes the listener from
        // the one it was added to.
        subscribed_ = bound;
    }
    NewTrail(0);
}

void PlayerTrailGenerator::Destroyed() {
    if (Player* bound = subscribed_.get()) bound->beforeTeleport.Remove(this, &PlayerTrailGenerator::BeforeTeleport);
}
