#pragma once
// The burst of little coloured cubes that a broken character or piece flies apart into. A VoxelParticles holds the
// voxels it is made of (a position in its own space and a 1-based palette colour each) and a particle system; when
// its owner breaks, XParticleSystem::Release detaches the system and emits one particle per voxel in the direction
// of the blow, and the system finishes alone. After that, once the player has hopped more than 3 rows beyond it, the
// burst's object removes itself.
//
// The voxels come with the template: a list written out (the burst list that the model bake makes for each pose), or
// a chunk named in `chunk`, whose filled voxels make the burst as they stand when it is emitted. Colours come from
// the burst's own palette texture, or else from the global palette VoxelColors. For one draw per burst, give the
// particle system the cube render mode.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/event.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"

class ParticleSystem;
class Texture2D;
class VoxelChunk;
class VoxelGrid;

/// What a burst needs of the board's player, who lives on a floor above the voxels: that floor sets these while it
/// has a player.
struct VoxelBurstPlayer {
    /// How many rows the player stands beyond a piece at a world position (the player's row minus the piece's), or
    /// none while there is no player.
    static inline std::function<std::optional<int>(const Vec3& piecePosition)> rowsBeyond;
    /// Raised after every hop of the player, when the hop has landed.
    static inline Event<> onMoveEnd;
};

class VoxelParticles : public Component {
public:
    struct VoxelParticle {
        static void Describe(Type<VoxelParticle>& type);
        /// In the local space of the VoxelParticles object.
        Vec3 position{0};
        /// 1-based palette colour.
        int color = 1;
    };

    static void Describe(Type<VoxelParticles>& type);

    /// Rows the player must be beyond the piece before it removes itself.
    static constexpr int playerDistanceCutoff = 3;

    /// Particle speeds, units per second.
    float minVelocity = 0;
    float maxVelocity = 0;
    Ref<ParticleSystem> particles;
    /// The burst's own palette; none means the global VoxelColors.
    std::shared_ptr<Texture2D> texture;
    /// Texels per colour in `texture`.
    int textureDensity = 8;
    /// Chance, 0 to 1, that a voxel is left out of a burst.
    float ignoreAmount = 0;
    /// Speed, units per second, of a random push in any direction added to each voxel, so that a burst flies apart
    /// rather than as one slab; 0 keeps every voxel on the blow's line.
    float spread = 0;
    std::vector<VoxelParticle> voxelParticles;
    /// When named, the burst is this chunk's filled voxels (at their centres) in place of the list.
    Ref<VoxelChunk> chunk;

    /// The player is more than playerDistanceCutoff rows beyond the piece; false while there is no player.
    bool pastCutoff() const;

    void AddParticle(const VoxelParticle& particle) { voxelParticles.push_back(particle); }
    void Clear() { voxelParticles.clear(); }
    /// Appends one voxel per filled cell of a grid whose cell (0, 0, 0) has its lower corner at `origin` (in this
    /// object's space), each at its cell's centre.
    void AddVoxels(const VoxelGrid& grid, float cellSize, const Vec3& origin);

    /// Emits the burst in `direction` (scaled by a random speed per voxel) and starts the particle system. Called by
    /// XParticleSystem::Release, which detaches the system first.
    void Emit(const Vec3& direction);

    /// XParticleSystem::Release of this burst, for content and scripts that break a piece by hand.
    void ReleaseTowards(Vec3 direction);

    void Destroyed() override;

private:
    void HandleMoveEnd();
    /// The voxels of `chunk` in this object's space.
    std::vector<VoxelParticle> ChunkVoxels() const;
    Color ColorOf(int color) const;

    bool subscribed_ = false;
};

namespace XParticleSystem {

/// Lets a voxel burst outlive its owner: a burst already past its cut-off is destroyed without emitting; otherwise
/// its particle system is detached from its parent, the burst's object activated and the burst emitted in
/// `direction`, and a Lifetime on the system's object is set to the system's duration plus its start lifetime and
/// enabled. Nothing happens when the emitter, its particle system or their objects are missing. `togglePlaying` has
/// no effect in this form: Emit starts the system.
void Release(VoxelParticles* emitter, const Vec3& direction, bool togglePlaying = false);

}  // namespace XParticleSystem
