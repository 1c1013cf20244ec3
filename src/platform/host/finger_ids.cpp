/*
 * Keeps a fixed table in which a slot's index is the finger's id, so looking up a finger is a
 * short scan over the taken slots.
 */
#include "platform/host/finger_ids.h"

std::optional<int> FingerIds::Press(int64_t device, int64_t finger) {
    if (auto id = Find(device, finger)) return id;
    for (int i = 0; i < kCount; ++i) {
        if (!slots_[i].taken) {
            slots_[i] = {device, finger, true};
            return i;
        }
    }
    return std::nullopt;
}

std::optional<int> FingerIds::Find(int64_t device, int64_t finger) const {
    for (int i = 0; i < kCount; ++i)
        if (slots_[i].taken && slots_[i].device == device && slots_[i].finger == finger) return i;
    return std::nullopt;
}

std::optional<int> FingerIds::Release(int64_t device, int64_t finger) {
    std::optional<int> id = Find(device, finger);
    // Clearing the flag is enough: Find skips slots that are not taken, and Press overwrites the
    // old device and finger.
    if (id) slots_[*id].taken = false;
    return id;
}

std::vector<int> FingerIds::ReleaseAll() {
    std::vector<int> ids;
    for (int i = 0; i < kCount; ++i) {
        if (slots_[i].taken) ids.push_back(i);
        slots_[i].taken = false;
    }
    return ids;
}
