/*
 * Decides how an object that enters an indestructible obstacle ends, by looking for a Projectile
 * and a HomingProjectile on it and following each one's own setting. Thrown enemies take a
 * separate path through their health, so that they die instead of merely vanishing. Install must
 * run before obstacles can reach Meet, since they do so through a static function pointer.
 */
#include "run/projectiles/unbreakable_contact.h"

#include "board/pieces/board_markers.h"
#include "board/voxel/particles/voxel_particles.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/game_object.h"
#include "run/enemies/enemy.h"
#include "run/health/has_health.h"
#include "run/projectiles/homing_projectile.h"
#include "run/projectiles/projectile.h"

namespace {

using Interaction = Unbreakable::UnbreakableInteraction;

/// A thrown enemy dies at the obstacle without a killer, its voxels flying back the way it came, and they fall onto
/// the ground rather than onto wherever the enemy's own floor was.
void KillThrownEnemy(const Projectile& projectile, HasHealth& health) {
    const Vec3 forward = projectile.transform().forward();
    // Only z is reversed and height is dropped: a flight along (0.6, 0, 0.8) gives (0.6, 0, -0.8).
    // It is set before Kill so that the direction is in place when the death is handled.
    health.killedDirection = Vec3(forward.x, 0, -forward.z);
    health.Kill(nullptr, false);
    VoxelParticles* voxels = health.killedParticles.get();
    ParticleSystem* particles = voxels ? voxels->particles.get() : nullptr;
    // The empty test must come before front(), which is undefined on an empty list.
    if (!particles || particles->collision.planes.empty()) return;
    if (GameObject* plane = particles->collision.planes.front().get()) {
        const Vec3 at = plane->transform().position();
        // Only the first plane's height changes, to 0; its x and z stay.
        plane->transform().SetPosition(Vec3(at.x, 0, at.z));
    }
}

}  // namespace

void UnbreakableContact::Meet(GameObject& entered) {
    if (Projectile* projectile = entered.GetComponent<Projectile>()) {
        switch (projectile->unbreakableInteraction) {
            case Interaction::Stick:
                projectile->Stick();
                break;
            case Interaction::Destroy: {
                // Health alone is not enough: without an Enemy component, or for an enemy without
                // health, the projectile ends in the ordinary way.
                HasHealth* health = entered.GetComponent<Enemy>() ? entered.GetComponent<HasHealth>() : nullptr;
                if (health)
                    KillThrownEnemy(*projectile, *health);
                else
                    projectile->ReleaseAndDestroy();
                break;
            }
            case Interaction::None:
                break;
        }
    }
    // Not an else branch: an object carrying both components is handled by both settings.
    if (HomingProjectile* missile = entered.GetComponent<HomingProjectile>()) {
        switch (missile->unbreakableInteraction) {
            case Interaction::Stick:
                missile->Stick();
                break;
            case Interaction::Destroy:
                missile->ReleaseAndDestroy();
                break;
            case Interaction::None:
                break;
        }
    }
}

void UnbreakableContact::Install() { Unbreakable::stopProjectile = &UnbreakableContact::Meet; }
