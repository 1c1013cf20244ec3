#pragma once
// Marks an object as casting a soft round ground shadow, drawn as one particle of the shared BlobShadowRenderer. The
// shadow registers when enabled; the properties flagged dynamic are watched every frame, and a change (at most one
// property per frame) asks the renderer to rewrite its particles.

#include "platform/core/event.h"
#include "platform/scene/game_object.h"

class BlobShadow : public Component {
public:
    static void Describe(Type<BlobShadow>& type);

    void Enabled() override;
    void Frame() override;
    void Disabled() override;

    Color color{0, 0, 0, 1};
    /// Diameter, in world units.
    float size = 1;
    bool dynamicPosition = false, dynamicColor = false, dynamicSize = false;
    Event<BlobShadow&> onChange;

    Vec3 previousPosition{0};
    Color previousColor{0, 0, 0, 0};
    float previousSize = 0;

private:
    void CheckChange();
};
