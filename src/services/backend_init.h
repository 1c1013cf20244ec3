#pragma once
// The place where a cloud back end would start: a global manager on the singletons object whose start does nothing,
// since the game connects to nothing beyond this machine.

#include "foundation/core/singleton.h"

class BackendInit : public Singleton<BackendInit> {
public:
    static void Describe(Type<BackendInit>& type);
    void Started() override {}
};
