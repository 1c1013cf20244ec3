#pragma once
// Small finger ids for the game's touches. A device names a finger by its touch surface and a large number that
// changes with every touch; the game numbers fingers 0 to 9, each touch taking the lowest free number when it comes
// down and keeping it until it lifts. A finger beyond the tenth is ignored for as long as it stays down.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class FingerIds {
public:
    static constexpr int kCount = 10;

    /// The id of a finger that has come down (its old one if it is down already); nullopt when all are taken.
    std::optional<int> Press(int64_t device, int64_t finger);
    /// The id of a finger that is down; nullopt for one that was ignored.
    std::optional<int> Find(int64_t device, int64_t finger) const;
    /// Frees a finger's id and returns it; nullopt for one that was ignored.
    std::optional<int> Release(int64_t device, int64_t finger);
    /// Frees every id and returns those that were taken, in order.
    std::vector<int> ReleaseAll();

private:
    struct Slot {
        int64_t device = 0, finger = 0;
        bool taken = false;
    };
    std::array<Slot, kCount> slots_{};
};
