#pragma once
// A row of health ticks over a piece with several points of health (a shield bearer, a gate): one tick per point,
// lit in the colour of the current health while the point is left and faded once it is gone. The bar hides for good
// when the health runs out.

#include <vector>

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"

class HasHealth;
class UiImage;

class HealthBar : public Component {
public:
    static void Describe(Type<HealthBar>& type);

    Ref<HasHealth> hasHealth;
    /// The first tick; the others are copies of it laid to its right.
    Ref<UiImage> tick;
    /// The ticks' colour at each health, from 0 to the maximum.
    std::vector<Color> colors;
    /// Every tick, the first one included, left to right.
    std::vector<Ref<UiImage>> ticks;

    void Started() override;
    void Frame() override;
};
