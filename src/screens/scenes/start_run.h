#pragma once
// The way into a run while the game has no menus: it grants the Ninja to a save that owns no character, selects it,
// and loads the run scene as the character select would, so that the first run plays its intro.

#include "platform/scene/component.h"

class StartRun : public Component {
public:
    static void Describe(Type<StartRun>& type);

    void Started() override;
};
