#pragma once
// The game's time scale as a component's members, for bindings in content, the developer panel and play scripts: the
// base scale read and written, the scale in force (the base times the running dilations), and a dilation started on
// a TimeDilation of the same object.

#include "platform/scene/component.h"

class TimeScaleControl : public Component {
public:
    static void Describe(Type<TimeScaleControl>& type);

    float base() const;
    void SetBase(float scale);
    /// The platform's scale now.
    float current() const;
    /// Dilates to `minTimeScale` and back over `dilationSeconds` of real time, with this object's TimeDilation.
    /// Throws std::logic_error when there is none.
    void Dilate(float minTimeScale);

    float dilationSeconds = 1;
};
