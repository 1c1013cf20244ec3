#pragma once
// The panda's special: a cub that hops beside the panda for `pandaDuration`. Used again while it works, it sends
// another: the second takes the other side lane, and a third takes over the lane of the oldest, which finishes.

#include "run/items/duration_item.h"

class PandaCub;

class PandaCubItem : public DurationItem {
public:
    static void Describe(::Type<PandaCubItem>& type);

    /// How long one cub follows, in default-clock time.
    float pandaDuration = 10;
    Ref<PandaCub> pandaCubPrefab;

    /// The lane the next cub takes, finishing the oldest when two follow already.
    static int NextLane();

    void Use(Player* player) override;
    void Reset() override;

private:
    void NewCub();
};
