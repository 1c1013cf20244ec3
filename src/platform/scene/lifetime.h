#pragma once
// Destroys its object, with everything under it, once a span of scaled time has run out: a spark, a floating number.

#include "platform/scene/component.h"

class Lifetime : public Component {
public:
    static void Describe(Type<Lifetime>& type);

    void Frame() override;
    /// Gives the object `moreSeconds` longer.
    void Extend(float moreSeconds) { seconds += moreSeconds; }

    /// Seconds of scaled time left; counted down each frame.
    float seconds = 1;

private:
    bool expired_ = false;
};
