#pragma once
// A decorative bolt: points made as children along the local z axis, pushed sideways (local y) by Perlin noise, most
// in the middle and not at all at the start, drawn by a TransformsLineRenderer. Each strike redraws the bolt at full
// strength; it then fades linearly to transparent over `fadeTime` seconds of scaled time.

#include "effects/transforms_line_renderer.h"
#include "foundation/clock/delay_behaviour.h"

class Lightning : public Component {
public:
    static void Describe(Type<Lightning>& type);

    /// Strikes: restarts the fade, makes the points when there are none (or, with `changeLength`, spaces them for
    /// the current length) and pushes them about anew.
    void Generate(bool changeLength);
    /// Makes truncate(length x density) points at z = i / n x length.
    void FillTransforms();
    /// Spaces the points made by the last fill over the current length; their number stays.
    void UpdateLength();
    void Randomize();
    /// Places one point sideways at `randomY`, keeping its local x and z.
    virtual void SetPosition(GameObject& section, float randomY);

    void Created() override;
    void Started() override;
    void Frame() override;

    Color startColor{1, 1, 1, 1}, endColor{1, 1, 1, 1};
    /// Along local z.
    float length = 1;
    /// Points per unit of length.
    float density = 1;
    /// Largest sideways displacement, reached mid-bolt.
    float noiseAmount = 0;
    /// Divides the noise coordinate.
    float noiseFrequency = 1;
    /// Seconds from a strike to transparency.
    float fadeTime = 1;
    Ref<TransformsLineRenderer> lineRenderer;
    bool generateOnStart = true;
    /// The fade countdown, added at creation.
    Ref<DelayBehaviour> fade;
    int numSegments = 0;
    bool filled = false;
};
