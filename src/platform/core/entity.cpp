/*
 * Maps handles to live entities through one table: construction takes a slot, destruction gives it
 * back, and Find compares generations. Freed slots are reused, so an old handle is told apart by
 * its generation and not its index.
 */
#include "platform/core/entity.h"

#include <vector>

namespace {

struct Slot {
    Entity* entity = nullptr;
    uint32_t generation = 1;
};

// Main thread only. Slot 0 stays empty so that EntityId{} is the empty handle.
struct Table {
    std::vector<Slot> slots{Slot{}};
    std::vector<uint32_t> free;
    size_t live = 0;

    EntityId Take(Entity* entity) {
        uint32_t index;
        if (!free.empty()) {
            index = free.back();
            free.pop_back();
        } else {
            index = static_cast<uint32_t>(slots.size());
            slots.push_back({});
        }
        slots[index].entity = entity;
        ++live;
        return {index, slots[index].generation};
    }

    void Give(EntityId id) {
        Slot& slot = slots[id.slot];
        slot.entity = nullptr;
        // Handle {5, 1} stops matching once slot 5 reaches generation 2, even after a new entity
        // takes the slot.
        ++slot.generation;
        free.push_back(id.slot);
        --live;
    }
};

// Built during the first entity's constructor, so it outlives entities with static storage.
Table& table() {
    static Table instance;
    return instance;
}

}  // namespace

Entity::Entity() : id_(table().Take(this)) {}
Entity::Entity(const Entity&) : id_(table().Take(this)) {}
Entity::~Entity() { table().Give(id_); }

Entity* Entity::Find(EntityId id) {
    Table& t = table();
    if (id.slot == 0 || id.slot >= t.slots.size()) return nullptr;
    const Slot& slot = t.slots[id.slot];
    return slot.generation == id.generation ? slot.entity : nullptr;
}

size_t Entity::LiveCount() { return table().live; }
