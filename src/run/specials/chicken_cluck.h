#pragma once
// The chicken's special, the one a hex lends: a cluck with a random half-turn of the head and the chicken's special
// pose for as long as it lasts.

#include "run/items/duration_item.h"

class ChickenCluck : public DurationItem {
public:
    static void Describe(::Type<ChickenCluck>& type);

    Ref<PlayerView> playerView;

    void Use(Player* player) override;

protected:
    void OnComplete() override;
};
