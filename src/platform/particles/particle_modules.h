#pragma once
// The settings of a particle system, grouped as content writes them: `main` (timing and the start values of each
// particle), `emission` (rate and bursts), `shape` (where particles start and which way they go), the values over a
// particle's life, `collision` (planes that particles bounce off) and `renderer` (how they are drawn). Each is a
// described struct, so a scene writes `main: {duration: 1, looping: false}` and leaves the rest at its default.

#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/particles/min_max_curve.h"

class GameObject;
template <class T>
class Type;

/// Where particles live once emitted: they move with the emitter (local) or stay where they were let go (world).
enum class SimulationSpace { Local, World };
/// What happens to the system's object once the system has stopped and its last particle has died.
enum class StopAction { None, Destroy, Disable };
enum class EmitterShape { Point, Sphere, Hemisphere, Cone, Box, Circle, Edge };
/// Camera-facing quads; quads stretched along the particle's motion (sparks); or small lit cubes (voxel bursts).
/// Horizontal quads lie flat, facing up, whatever the camera: ground marks and blob shadows.
enum class ParticleRenderMode { Billboard, Stretched, Cube, Horizontal };

template <>
struct EnumNames<SimulationSpace> {
    static constexpr std::pair<std::string_view, SimulationSpace> list[] = {{"local", SimulationSpace::Local},
                                                                            {"world", SimulationSpace::World}};
    static constexpr std::span<const std::pair<std::string_view, SimulationSpace>> values{list};
};
template <>
struct EnumNames<StopAction> {
    static constexpr std::pair<std::string_view, StopAction> list[] = {
        {"none", StopAction::None}, {"destroy", StopAction::Destroy}, {"disable", StopAction::Disable}};
    static constexpr std::span<const std::pair<std::string_view, StopAction>> values{list};
};
template <>
struct EnumNames<EmitterShape> {
    static constexpr std::pair<std::string_view, EmitterShape> list[] = {
        {"point", EmitterShape::Point}, {"sphere", EmitterShape::Sphere}, {"hemisphere", EmitterShape::Hemisphere},
        {"cone", EmitterShape::Cone},   {"box", EmitterShape::Box},       {"circle", EmitterShape::Circle},
        {"edge", EmitterShape::Edge}};
    static constexpr std::span<const std::pair<std::string_view, EmitterShape>> values{list};
};
/// The order in which billboards are drawn (later ones cover earlier ones): as emitted (the youngest on top), far to
/// near from the camera, or the youngest first (the oldest on top).
enum class ParticleSortMode { None, Distance, OldestOnTop };

template <>
struct EnumNames<ParticleSortMode> {
    static constexpr std::pair<std::string_view, ParticleSortMode> list[] = {
        {"none", ParticleSortMode::None},
        {"distance", ParticleSortMode::Distance},
        {"oldestOnTop", ParticleSortMode::OldestOnTop}};
    static constexpr std::span<const std::pair<std::string_view, ParticleSortMode>> values{list};
};
template <>
struct EnumNames<ParticleRenderMode> {
    static constexpr std::pair<std::string_view, ParticleRenderMode> list[] = {
        {"billboard", ParticleRenderMode::Billboard},
        {"stretched", ParticleRenderMode::Stretched},
        {"cube", ParticleRenderMode::Cube},
        {"horizontal", ParticleRenderMode::Horizontal}};
    static constexpr std::span<const std::pair<std::string_view, ParticleRenderMode>> values{list};
};

/// Timing, and each particle's values at birth. Start values are read at the point of the cycle (0..1) where the
/// particle is born.
struct MainModule {
    static void Describe(Type<MainModule>& type);

    float duration = 5;  ///< seconds of one cycle
    bool looping = true;
    float startDelay = 0;  ///< seconds from Play to the first emission
    MinMaxCurve startLifetime{5};
    MinMaxCurve startSpeed{5};
    MinMaxCurve startSize{1};
    MinMaxCurve startRotation{0};  ///< degrees
    /// Every particle is born turned by the Euler angles `startRotationXYZ` (radians, as the transforms' Euler
    /// angles), in place of `startRotation` about a random axis.
    bool startRotation3D = false;
    Vec3 startRotationXYZ{0};
    MinMaxGradient startColor;
    /// Times the pull of gravity (9.81 units per second squared, downwards in the world).
    MinMaxCurve gravityModifier{0};
    SimulationSpace simulationSpace = SimulationSpace::Local;
    float simulationSpeed = 1;
    /// Runs on unscaled frame time (a menu's sparkle while the game is paused).
    bool useUnscaledTime = false;
    bool playOnAwake = true;
    int maxParticles = 1000;
    StopAction stopAction = StopAction::None;
    /// Draws a new seed from the game's randomness at each start; otherwise `randomSeed` is used every time.
    bool autoRandomSeed = true;
    uint32_t randomSeed = 0;
};

/// A number of particles let go at once at a point of the cycle, once or every `interval` seconds.
struct Burst {
    static void Describe(Type<Burst>& type);

    float time = 0;  ///< seconds into the cycle
    MinMaxCurve count{30};
    int cycles = 1;  ///< 0: every interval until the cycle ends
    float interval = 0.01f;
    float probability = 1;  ///< chance 0..1 that a cycle fires
};

struct EmissionModule {
    static void Describe(Type<EmissionModule>& type);

    bool enabled = true;
    MinMaxCurve rateOverTime{10};     ///< particles per second, read over the cycle
    MinMaxCurve rateOverDistance{0};  ///< particles per unit that the emitter moves in the world
    std::vector<Burst> bursts;
};

/// Where a particle starts and which way it goes, in the emitter's space. The cone opens along +z from a disc in the
/// xy plane; the box, the edge (along x) and the point send particles along +z; spheres, hemispheres (the +z half)
/// and circles (in the xy plane) send them outwards.
struct ShapeModule {
    static void Describe(Type<ShapeModule>& type);

    bool enabled = true;
    EmitterShape shape = EmitterShape::Cone;
    float radius = 1;
    /// How deep below the surface particles may start: 0 on the surface (or rim) only, 1 anywhere inside.
    float radiusThickness = 1;
    float angle = 25;  ///< degrees between the cone's axis and its side
    float arc = 360;   ///< degrees of the circle used
    Vec3 boxSize{1};
    Vec3 position{0};  ///< offset of the shape
    Vec3 rotation{0};  ///< Euler angles of the shape, degrees
    /// 0: directions from the shape; 1: entirely random directions.
    float randomDirectionAmount = 0;
};

/// Multiplies the start colour over 0..1 of the particle's life.
struct ColorOverLifetimeModule {
    static void Describe(Type<ColorOverLifetimeModule>& type);

    bool enabled = false;
    MinMaxGradient color;
};

/// Multiplies the start size over 0..1 of the particle's life.
struct SizeOverLifetimeModule {
    static void Describe(Type<SizeOverLifetimeModule>& type);

    bool enabled = false;
    MinMaxCurve size{1};
};

/// Sets the angular velocity over 0..1 of the particle's life.
struct RotationOverLifetimeModule {
    static void Describe(Type<RotationOverLifetimeModule>& type);

    bool enabled = false;
    MinMaxCurve angularVelocity{0};  ///< degrees per second
};

/// Planes that particles bounce off: each passes through its object's position and faces along its up axis.
struct CollisionModule {
    static void Describe(Type<CollisionModule>& type);

    bool enabled = false;
    std::vector<Ref<GameObject>> planes;
    /// Share of the speed into the plane that is kept, reversed (0 stops dead, 1 is a perfect bounce).
    float bounce = 0.5f;
    /// Share of the speed along the plane lost at each touch.
    float dampen = 0;
    /// Share of the start lifetime lost at each touch.
    float lifetimeLoss = 0;
    /// A particle whose speed after a touch is below this dies.
    float minKillSpeed = 0;
    /// A particle touches when its centre comes within half its size times this of a plane.
    float radiusScale = 1;
};

struct RendererModule {
    static void Describe(Type<RendererModule>& type);

    ParticleRenderMode renderMode = ParticleRenderMode::Billboard;
    ParticleSortMode sortMode = ParticleSortMode::None;
    /// A stretched quad's length: its size times `lengthScale`, plus its speed times `velocityScale` (seconds). The
    /// particle sits at the front, the tail trails behind it.
    float lengthScale = 1;
    float velocityScale = 0.05f;
};
