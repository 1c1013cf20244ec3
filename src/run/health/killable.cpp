#include "run/health/killable.h"

#include <algorithm>

#include "board/game_board.h"
#include "board/piece.h"
#include "board/voxel/particles/voxel_particles.h"
#include "foundation/core/app.h"
#include "foundation/core/x_particle_system.h"
#include "foundation/sound/sound_effects.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"
#include "run/health/health_effector.h"
#include "run/player/player.h"

void Killable::Describe(Type<Killable>& type) {
    type.Base<Component>()
        .Field("killedSound", &Killable::killedSound)
        .Field("killedParticles", &Killable::killedParticles)
        .Field("emitDirectionFromKiller", &Killable::emitDirectionFromKiller)
        .Field("destroyAfterTime", &Killable::destroyAfterTime)
        .Field("piece", &Killable::piece)
        .Field("categories", &Killable::categories)
        .Field("killed", &Killable::killed)
        .Field("killedDirection", &Killable::killedDirection);
}

bool Killable::HasCategory(std::string_view category) const {
    return std::find(categories.begin(), categories.end(), category) != categories.end();
}

Vec3 Killable::GetKillerDirection(const HealthEffector& killer) {
    if (const Player* player = killer.GetComponent<Player>()) return player->previousFrameDirection();
    return killer.transform().forward();
}

void Killable::Kill(HealthEffector* killer, bool setDirection) {
    // The flag comes first: a kill started from inside this kill's own events finds the object dead already.
    if (killed) return;
    killed = true;

    if (setDirection) {
        if (killer && emitDirectionFromKiller)
            killedDirection = GetKillerDirection(*killer);
        else if (VoxelParticles* particles = killedParticles.get())
            killedDirection = particles->transform().forward();
        else
            killedDirection = transform().forward();
    }

    if (SoundEffects* sounds = SoundEffects::instance()) sounds->PlaySound(killedSound, transform().position());
    if (destroyAfterTime >= 0) ::Destroy(gameObject(), destroyAfterTime);

    onKilled.Raise(killer);
    onAnyKilled.Raise(this, killer);

    // The dead piece's cell counts as empty for the rest of the run.
    if (GameBoard* board = Piece::board()) {
        const Piece* victim = piece.get();
        if (!victim) victim = GetComponent<Piece>();
        if (victim) board->OnPieceKilled(*victim);
    }
}

void Killable::Destroyed() {
    // The burst flies on after its object is gone, but not in the editor nor while the scene is being torn down.
    if (!killed || App::quitingOrLoadingScene()) return;
    VoxelParticles* particles = killedParticles.get();
    if (!particles) return;
    if (World::Exists() && World::Current().activeScene().name() == levelEditorScene) return;
    XParticleSystem::Release(particles, killedDirection, true);
}
