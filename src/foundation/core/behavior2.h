#pragma once
// A base that passes on its disable and destroy hooks only while the application is not quitting, so that a
// subclass does not react to the teardown at quit.

#include "platform/scene/component.h"

class Behavior2 : public Component {
public:
    static void Describe(Type<Behavior2>& type);

    void Quitting() override { isQuitting = true; }
    void Disabled() override {
        if (!isQuitting) OnDisableNotQuit();
    }
    void Destroyed() override {
        if (!isQuitting) OnDestroyNotQuit();
    }

    bool isQuitting = false;

protected:
    virtual void OnDestroyNotQuit() {}
    virtual void OnDisableNotQuit() {}
};
