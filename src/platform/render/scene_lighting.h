#pragma once
// A scene's light and air, placed once in a scene: ambient light (from the sky above and the ground below), fog
// that thickens from a start to an end distance, and the sky's gradient. Environments write it as the player moves
// from one place to the next. Without one, the defaults of a fresh component apply.

#include "platform/core/math.h"
#include "platform/render/render_list.h"
#include "platform/scene/component.h"

class SceneLighting : public Component {
public:
    static void Describe(Type<SceneLighting>& type);
    ~SceneLighting() override;

    /// Ambient light from above and from below; both are scaled by the intensity.
    Color ambientColor{0.58f, 0.66f, 0.86f, 1};
    Color ambientGroundColor{0.45f, 0.42f, 0.54f, 1};
    float ambientIntensity = 0.75f;
    bool fog = true;
    Color fogColor{0.72f, 0.84f, 0.93f, 1};
    /// Distances from the camera, in world units.
    float fogStart = 30;
    float fogEnd = 90;
    /// The sky: straight up, at the horizon (the fog's colour takes its place when there is fog) and straight down,
    /// where the view looks past the ground's edge.
    Color skyColor{0.38f, 0.62f, 0.92f, 1};
    Color skyHorizonColor{0.78f, 0.88f, 0.96f, 1};
    Color skyGroundColor{0.45f, 0.55f, 0.50f, 1};

    /// The enabled one added first, or null.
    static SceneLighting* Active();

    void Enabled() override;
    void Disabled() override;

private:
    ListSlot slot_;
};
