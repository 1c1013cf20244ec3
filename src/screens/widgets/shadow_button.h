#pragma once
// A button face that sinks onto its drop shadow as it is pressed: `pressedAmount` (0 at rest, 1 pressed, moved by the
// object's press animation) blends the face's position and the shadow's offset and colour between the rest pose and
// the pressed pose, in which the face covers its shadow.

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"

class RectTransform;
class Shadow;

class ShadowButton : public Component {
public:
    static void Describe(Type<ShadowButton>& type);

    /// The face; the object's own rectangle when not set.
    Ref<RectTransform> view;
    /// The face's drop shadow; the object's own when not set.
    Ref<Shadow> shadow;
    float pressedAmount = 0;

    // The two poses, recorded by CalculateInitialState.
    Vec2 position{0}, pressedPosition{0};
    Vec2 shadowDistance{0}, pressedShadowDistance{0};
    Color shadowColor{0, 0, 0, 0}, pressedShadowColor{0, 0, 0, 0};

    /// Takes the face's place and the shadow as they stand now as the rest pose. Call it again after moving the
    /// button.
    void CalculateInitialState();

    void Created() override;
    void Frame() override;
};
