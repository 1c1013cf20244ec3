#pragma once
// Anything that a Ref can point at or that can own event handlers: scene objects, components, and the plain objects
// that outlive a frame (the saved state and its records). Each holds a slot of one table; the slot's generation moves
// on when its holder goes, so every handle to it then reads as empty.

#include <cstdint>
#include <functional>

/// A slot and a generation. Slot 0 is never used, so the zero value is the empty handle.
struct EntityId {
    uint32_t slot = 0;
    uint32_t generation = 0;

    bool operator==(const EntityId&) const = default;
    explicit operator bool() const { return slot != 0; }
};

template <>
struct std::hash<EntityId> {
    size_t operator()(const EntityId& id) const noexcept {
        return std::hash<uint64_t>()((uint64_t(id.slot) << 32) | id.generation);
    }
};

class Entity {
public:
    Entity();
    /// A copy is a new entity with a slot of its own.
    Entity(const Entity&);
    Entity& operator=(const Entity&) { return *this; }
    virtual ~Entity();

    EntityId id() const { return id_; }

    /// The live entity with this handle, or null.
    static Entity* Find(EntityId id);
    static bool Alive(EntityId id) { return Find(id) != nullptr; }
    /// Number of entities alive now.
    static size_t LiveCount();

private:
    EntityId id_;
};
