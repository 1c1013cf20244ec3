#pragma once
// Small markers that stand on board pieces: an indestructible obstacle, what it destroys, a pit that changes how a
// death looks and sounds, and the invisible target that only the level editor shows.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "platform/core/ref.h"
#include "platform/scene/codec.h"
#include "platform/scene/component.h"

/// An object that a projectile or a thrown body cannot pass. What happens to the projectile is the projectile's own
/// field; the obstacle itself destroys anything marked DestroyedByUnbreakable that enters its trigger.
class Unbreakable : public Component {
public:
    enum class UnbreakableInteraction : std::int32_t { Destroy = 0, Stick = 1, None = 2 };
    static void Describe(Type<Unbreakable>& type);
    /// Stops a projectile or missile that enters, by its own interaction. Projectiles live on the run's floor, which
    /// sets this; the obstacle runs it first on whatever enters.
    static inline std::function<void(GameObject& entered)> stopProjectile;
    void TriggerEntered(Collider& other) override;
};

/// Marks an object that an indestructible obstacle destroys on contact.
class DestroyedByUnbreakable : public Component {
public:
    static void Describe(Type<DestroyedByUnbreakable>& type);
};

/// On a killer: a victim drops into the pit, and its death sound plays through this mixer group.
class Hole : public Component {
public:
    static void Describe(Type<Hole>& type);
    std::string mixerGroup;
};

/// A target without a body: shown in the level editor, invisible in play.
class EmptyTarget : public Component {
public:
    static void Describe(Type<EmptyTarget>& type);
    Ref<GameObject> view;
    void Started() override;
};

template <>
struct EnumNames<Unbreakable::UnbreakableInteraction> {
    static constexpr std::pair<std::string_view, Unbreakable::UnbreakableInteraction> list[] = {
        {"Destroy", Unbreakable::UnbreakableInteraction::Destroy},
        {"Stick", Unbreakable::UnbreakableInteraction::Stick},
        {"None", Unbreakable::UnbreakableInteraction::None}};
    static constexpr std::span<const std::pair<std::string_view, Unbreakable::UnbreakableInteraction>> values{list};
};
