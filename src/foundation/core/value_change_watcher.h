#pragma once
// The base of components that announce a change of the value they watch (a score, a gold count, a level): pulses and
// flips on the same object listen to its `onChange` and play when it fires.

#include "platform/core/event.h"
#include "platform/scene/component.h"

class ValueChangeWatcher : public Component {
public:
    static void Describe(Type<ValueChangeWatcher>& type);

    /// Raised after the watched value has changed.
    Event<> onChange;
};
