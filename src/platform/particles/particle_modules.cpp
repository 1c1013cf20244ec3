/*
 * Lists the fields of each settings struct for the type system, pairing the name that content
 * writes with the member it sets. Each Describe chains its Field calls on the Type it is given and
 * holds no state. The strings are part of the content format: renaming a member is harmless, but
 * renaming its string breaks scenes that use it. A new setting needs a line here as well as a
 * member in the struct.
 */
#include "platform/particles/particle_modules.h"

#include "platform/scene/type.h"

// The two rotation settings differ in unit: `startRotation` is in degrees, `startRotationXYZ` in
// radians, and the latter counts only while `startRotation3D` is on.
void MainModule::Describe(Type<MainModule>& type) {
    type.Field("duration", &MainModule::duration)
        .Field("looping", &MainModule::looping)
        .Field("startDelay", &MainModule::startDelay)
        .Field("startLifetime", &MainModule::startLifetime)
        .Field("startSpeed", &MainModule::startSpeed)
        .Field("startSize", &MainModule::startSize)
        .Field("startRotation", &MainModule::startRotation)
        .Field("startRotation3D", &MainModule::startRotation3D)
        .Field("startRotationXYZ", &MainModule::startRotationXYZ)
        .Field("startColor", &MainModule::startColor)
        .Field("gravityModifier", &MainModule::gravityModifier)
        .Field("simulationSpace", &MainModule::simulationSpace)
        .Field("simulationSpeed", &MainModule::simulationSpeed)
        .Field("useUnscaledTime", &MainModule::useUnscaledTime)
        .Field("playOnAwake", &MainModule::playOnAwake)
        .Field("maxParticles", &MainModule::maxParticles)
        .Field("stopAction", &MainModule::stopAction)
        .Field("autoRandomSeed", &MainModule::autoRandomSeed)
        .Field("randomSeed", &MainModule::randomSeed);
}

// Described on its own because EmissionModule holds bursts as a list of these structs.
void Burst::Describe(Type<Burst>& type) {
    type.Field("time", &Burst::time)
        .Field("count", &Burst::count)
        .Field("cycles", &Burst::cycles)
        .Field("interval", &Burst::interval)
        .Field("probability", &Burst::probability);
}

void EmissionModule::Describe(Type<EmissionModule>& type) {
    type.Field("enabled", &EmissionModule::enabled)
        .Field("rateOverTime", &EmissionModule::rateOverTime)
        .Field("rateOverDistance", &EmissionModule::rateOverDistance)
        .Field("bursts", &EmissionModule::bursts);
}

// `rotation` is in degrees here, unlike the main module's `startRotationXYZ`.
void ShapeModule::Describe(Type<ShapeModule>& type) {
    type.Field("enabled", &ShapeModule::enabled)
        .Field("shape", &ShapeModule::shape)
        .Field("radius", &ShapeModule::radius)
        .Field("radiusThickness", &ShapeModule::radiusThickness)
        .Field("angle", &ShapeModule::angle)
        .Field("arc", &ShapeModule::arc)
        .Field("boxSize", &ShapeModule::boxSize)
        .Field("position", &ShapeModule::position)
        .Field("rotation", &ShapeModule::rotation)
        .Field("randomDirectionAmount", &ShapeModule::randomDirectionAmount);
}

void ColorOverLifetimeModule::Describe(Type<ColorOverLifetimeModule>& type) {
    type.Field("enabled", &ColorOverLifetimeModule::enabled).Field("color", &ColorOverLifetimeModule::color);
}

void SizeOverLifetimeModule::Describe(Type<SizeOverLifetimeModule>& type) {
    type.Field("enabled", &SizeOverLifetimeModule::enabled).Field("size", &SizeOverLifetimeModule::size);
}

// `angularVelocity` replaces the particle's own spin in every step while this is enabled; it does
// not multiply it as the colour and size modules do.
void RotationOverLifetimeModule::Describe(Type<RotationOverLifetimeModule>& type) {
    type.Field("enabled", &RotationOverLifetimeModule::enabled)
        .Field("angularVelocity", &RotationOverLifetimeModule::angularVelocity);
}

// `planes` refers to scene objects, whose position and up axis are read afresh in each step, so a
// plane may move while particles fly.
void CollisionModule::Describe(Type<CollisionModule>& type) {
    type.Field("enabled", &CollisionModule::enabled)
        .Field("planes", &CollisionModule::planes)
        .Field("bounce", &CollisionModule::bounce)
        .Field("dampen", &CollisionModule::dampen)
        .Field("lifetimeLoss", &CollisionModule::lifetimeLoss)
        .Field("minKillSpeed", &CollisionModule::minKillSpeed)
        .Field("radiusScale", &CollisionModule::radiusScale);
}

void RendererModule::Describe(Type<RendererModule>& type) {
    type.Field("renderMode", &RendererModule::renderMode)
        .Field("sortMode", &RendererModule::sortMode)
        .Field("lengthScale", &RendererModule::lengthScale)
        .Field("velocityScale", &RendererModule::velocityScale);
}
