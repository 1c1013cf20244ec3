/*
 * Forwards to TimeScale and to a sibling TimeDilation, holding no scale of its own.
 */
#include "foundation/clock/time_scale_control.h"

#include <stdexcept>

#include "foundation/clock/time_dilation.h"
#include "foundation/clock/time_scale.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"

void TimeScaleControl::Describe(Type<TimeScaleControl>& type) {
    type.Base<Component>()
        .Field("dilationSeconds", &TimeScaleControl::dilationSeconds)
        .Property("base", &TimeScaleControl::base, &TimeScaleControl::SetBase)
        .Property("current", &TimeScaleControl::current)
        .Action("SetBase", &TimeScaleControl::SetBase)
        .Action("Dilate", &TimeScaleControl::Dilate);
}

float TimeScaleControl::base() const { return TimeScale::base(); }

void TimeScaleControl::SetBase(float scale) { TimeScale::SetBase(scale); }

// Unlike base(), this includes dilations: base 0.5 with a factor of 0.2 reads 0.1.
float TimeScaleControl::current() const { return Time::timeScale(); }

void TimeScaleControl::Dilate(float minTimeScale) {
    // Looked up on each call, so no handle has to be kept valid between calls.
    TimeDilation* dilation = GetComponent<TimeDilation>();
    if (!dilation) throw std::logic_error(gameObject().path() + ": a time-scale control dilates with a TimeDilation");
    // Does nothing while that TimeDilation is disabled; the exception covers only a missing one.
    dilation->Dilate(dilationSeconds, minTimeScale);
}
