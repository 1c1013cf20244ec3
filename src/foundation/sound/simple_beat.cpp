/*
 * Turns the beats stepped into a marker into an event at its beat number, and lets such an event
 * switch a component on or off. Initialize must run before the first Step, as it supplies the
 * number that Step compares with.
 */
#include "foundation/sound/simple_beat.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/scene/game_object.h"
#include "platform/scene/type.h"

void SimpleBeat::Describe(Type<SimpleBeat>& type) {
    type.Base<Component>()
        .Field("currentBeat", &SimpleBeat::currentBeat)
        .Field("beat", &SimpleBeat::beat)
        .Property("beatsRemaining", &SimpleBeat::beatsRemaining)
        .Action("Restart", &SimpleBeat::Restart);
}

void SimpleBeat::Initialize() {
    const std::string& name = gameObject().name;
    size_t used = 0;
    float number = 0;
    try {
        number = std::stof(name, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    // stof stops at the first character it cannot use, so "3x" gives 3 with used 1 and fails the
    // length test. An empty name needs its own test, since used and the size are then both 0.
    // "inf" and "nan" do parse, hence the isfinite test.
    if (name.empty() || used != name.size() || !std::isfinite(number))
        throw std::runtime_error(gameObject().path() + ": a beat marker's name must be its beat number, not \"" + name +
                                 "\"");
    beat = number;
}

void SimpleBeat::Step(float deltaBeat) {
    const float before = currentBeat;
    // Advanced before OnBeat, because a handler may read the overshoot from currentBeat or rewind
    // it.
    currentBeat = before + deltaBeat;
    // For beat 3, a step from 2.75 to 3 does not fire, and the next one, from 3 to 3.25, does.
    if (before <= beat && beat < before + deltaBeat && enabled()) OnBeat();
}

// Comparing keeps fractions apart: 3 against 3.5 gives -1, where a difference cut to an integer
// would give 0.
int SimpleBeat::CompareTo(const SimpleBeat& other) const { return beat < other.beat ? -1 : beat > other.beat ? 1 : 0; }

void BeatAnimation::Describe(Type<BeatAnimation>& type) {
    type.Base<SimpleBeat>()
        .Field("clip", &BeatAnimation::clip)
        .Field("toggleClip", &BeatAnimation::toggleClip)
        .Field("duration", &BeatAnimation::duration);
}

void BeatSetEnabled::Describe(Type<BeatSetEnabled>& type) {
    type.Base<Component>()
        .Field("beat", &BeatSetEnabled::beat)
        .Field("component", &BeatSetEnabled::component)
        .Field("setEnabled", &BeatSetEnabled::setEnabled);
}

void BeatSetEnabled::Started() {
    SimpleBeat* marker = beat.get();
    if (!marker) return;
    Ref<BeatSetEnabled> self(this);
    marker->onBeat.Add(this, std::function<void(SimpleBeat&)>([self](SimpleBeat&) {
                           BeatSetEnabled* me = self.get();
                           // component and setEnabled are read when the marker fires, so changes
                           // made to them until then count.
                           if (Component* target = me ? me->component.get() : nullptr)
                               target->SetEnabled(me->setEnabled);
                       }));
}
