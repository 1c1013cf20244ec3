#pragma once
// Score on an object that the player collects when the object dies.

#include "platform/scene/component.h"

class Points : public Component {
public:
    static void Describe(Type<Points>& type);

    int amount = 1;

    bool collected() const { return collected_; }
    /// The amount the first time, 0 afterwards.
    int Collect();

private:
    bool collected_ = false;
};
