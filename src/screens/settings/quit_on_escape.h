#pragma once
// Quits the application outright when the back key (Escape) is pressed, wherever it is placed.

#include "platform/scene/component.h"

class QuitOnEscape : public Component {
public:
    static void Describe(Type<QuitOnEscape>& type);

    void Frame() override;
};
