#pragma once
// Keeps its object (with everything under it, from its root) alive across scene loads. Which objects carry it is
// content: the application object and the singletons object survive only when their templates do.
//
// The class shares its name with the platform's function; name the type as `class DontDestroyOnLoad` where the
// function would be found instead.

#include "platform/scene/component.h"

class DontDestroyOnLoad : public Component {
public:
    static void Describe(Type<DontDestroyOnLoad>& type);

    void Created() override;
};
