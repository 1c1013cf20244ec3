/*
 * Turns a list of coloured voxels, or the filled cells of a chunk, into one burst of particles.
 * Release is the usual way in: it destroys a burst the player has left behind, or else detaches
 * the particle system and calls Emit, which gives each voxel its speed and colour and starts the
 * system. Emit may also subscribe the burst to the player's hops, and that subscription lasts
 * until Destroyed takes it off.
 */
#include "board/voxel/particles/voxel_particles.h"

#include "board/voxel/particles/voxel_colors.h"
#include "board/voxel/voxel_chunk.h"
#include "board/voxel/voxel_grid.h"
#include "foundation/clock/lifetime.h"
#include "platform/core/random.h"
#include "platform/particles/particle_system.h"
#include "platform/render/asset_store.h"
#include "platform/render/color32.h"
#include "platform/render/texture.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/type.h"

void VoxelParticles::VoxelParticle::Describe(Type<VoxelParticle>& type) {
    type.Field("position", &VoxelParticle::position).Field("color", &VoxelParticle::color);
}

void VoxelParticles::Describe(Type<VoxelParticles>& type) {
    type.Base<Component>()
        .Field("minVelocity", &VoxelParticles::minVelocity)
        .Field("maxVelocity", &VoxelParticles::maxVelocity)
        .Field("particles", &VoxelParticles::particles)
        .Field("texture", &VoxelParticles::texture)
        .Field("textureDensity", &VoxelParticles::textureDensity)
        .Field("ignoreAmount", &VoxelParticles::ignoreAmount)
        .Field("spread", &VoxelParticles::spread)
        .Field("voxelParticles", &VoxelParticles::voxelParticles)
        .Field("chunk", &VoxelParticles::chunk)
        .Property("pastCutoff", &VoxelParticles::pastCutoff)
        .Property("burstSize",
                  [](const VoxelParticles& burst) { return static_cast<int>(burst.voxelParticles.size()); })
        .Action("ReleaseTowards", &VoxelParticles::ReleaseTowards);
}

// A player 3 rows beyond the piece is not past the cut-off, one 4 rows beyond is. While rowsBeyond
// is unset the function must not be called, hence the first test.
bool VoxelParticles::pastCutoff() const {
    if (!VoxelBurstPlayer::rowsBeyond) return false;
    const std::optional<int> rows = VoxelBurstPlayer::rowsBeyond(transform().position());
    return rows && *rows > playerDistanceCutoff;
}

// Half a cell is added before scaling: with cells of 0.1 and an origin of 0, cell x = 2 gives
// 0.25. Voxels already in the list stay.
void VoxelParticles::AddVoxels(const VoxelGrid& grid, float cellSize, const Vec3& origin) {
    for (int z = 0; z < grid.sizeZ(); ++z)
        for (int y = 0; y < grid.sizeY(); ++y)
            for (int x = 0; x < grid.sizeX(); ++x)
                if (const uint32_t value = grid.Get(x, y, z); value != 0)
                    voxelParticles.push_back(
                        {origin + (Vec3(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)) + 0.5f) *
                                      cellSize,
                         static_cast<int>(value)});
}

std::vector<VoxelParticles::VoxelParticle> VoxelParticles::ChunkVoxels() const {
    std::vector<VoxelParticle> out;
    const VoxelChunk* source = chunk.get();
    if (!source || source->empty()) return out;
    const Index3 n = source->numCells;
    const Vec3 half(source->cellSize * 0.5f);
    for (int z = 0; z < n.z; ++z)
        for (int y = 0; y < n.y; ++y)
            for (int x = 0; x < n.x; ++x)
                if (const uint32_t value = source->Get(x, y, z); value != 0)
                    out.push_back({transform().InverseTransformPoint(source->GetCellPosition({x, y, z}) + half),
                                   static_cast<int>(value)});
    return out;
}

Color VoxelParticles::ColorOf(int color) const {
    // Colours count from 1 and each takes textureDensity texels, so this reads the last texel of
    // the colour's run: at 8 texels, colour 1 reads texel 7 and colour 3 reads texel 23.
    if (const Texture2D* own = texture.get()) return own->GetPixel(textureDensity * color - 1, 0).ToColor();
    if (const VoxelColors* palette = VoxelColors::instance()) return (*palette)[color - 1];
    return Color(1, 1, 1, 1);
}

void VoxelParticles::Emit(const Vec3& direction) {
    ParticleSystem* system = particles.get();
    if (!system) return;
    const std::vector<VoxelParticle> fromChunk = ChunkVoxels();
    // A named chunk wins even when it is empty: the burst then emits nothing and does not fall
    // back on the list.
    const std::vector<VoxelParticle>& burst = chunk ? fromChunk : voxelParticles;
    const bool world = system->main.simulationSpace == SimulationSpace::World;
    const Transform& piece = transform();
    const float yaw = piece.eulerAngles().y;

    // One set of parameters for the whole burst: what one voxel sets stays set for the next unless overwritten.
    EmitParams params;
    params.Reset();
    for (size_t i = 0; i < burst.size(); ++i) {
        const VoxelParticle& voxel = burst[i];
        if (ignoreAmount > 0 && Random::Value() < ignoreAmount) continue;
        if (world) {
            params.position = piece.TransformPoint(voxel.position);
            params.axisOfRotation = piece.up();
            params.rotation = yaw;
        } else {
            params.position = voxel.position;
        }
        params.randomSeed = static_cast<uint32_t>(Random::Range(0, 2147483647));
        // The direction is not normalised here, so its length multiplies the speed: a length of 2
        // and a draw of 3 give 6 units per second.
        Vec3 velocity = direction * Random::Range(minVelocity, maxVelocity);
        if (spread > 0) velocity += Random::InsideUnitSphere() * spread;
        params.velocity = velocity;
        params.startColor = Color32::From(ColorOf(voxel.color)).ToColor();
        system->Emit(params, 1);
    }
    system->Play();
    // The flag keeps a second Emit from adding the handler again. When no row is known for this
    // place, the burst does not subscribe.
    if (!subscribed_ && VoxelBurstPlayer::rowsBeyond && VoxelBurstPlayer::rowsBeyond(piece.position())) {
        VoxelBurstPlayer::onMoveEnd.Add(this, &VoxelParticles::HandleMoveEnd);
        subscribed_ = true;
    }
}

void VoxelParticles::ReleaseTowards(Vec3 direction) { XParticleSystem::Release(this, direction); }

void VoxelParticles::HandleMoveEnd() {
    if (pastCutoff()) Destroy(gameObject());
}

void VoxelParticles::Destroyed() {
    // The event is static and outlives the burst, so the handler has to come off here, or a later
    // hop would call into a destroyed component.
    if (subscribed_) VoxelBurstPlayer::onMoveEnd.Remove(this, &VoxelParticles::HandleMoveEnd);
    subscribed_ = false;
}

namespace XParticleSystem {

void Release(VoxelParticles* emitter, const Vec3& direction, bool /*togglePlaying*/) {
    if (!emitter) return;
    if (emitter->pastCutoff()) {
        Destroy(emitter->gameObject());
        return;
    }
    ParticleSystem* system = emitter->particles.get();
    if (!system) return;
    system->transform().SetParent(nullptr, true);
    emitter->gameObject().SetActive(true);
    emitter->Emit(direction);
    if (Lifetime* lifetime = system->GetComponent<Lifetime>()) {
        // A duration of 1 and a start lifetime of 2 give 3 seconds, enough for a particle born at
        // the end of the duration to live out its time.
        lifetime->seconds = system->main.duration + system->main.startLifetime.constant;
        lifetime->SetEnabled(true);
    }
}

}  // namespace XParticleSystem
