#pragma once
// An interface scene with a default clock that steps with every frame, so that tweens run as they do in the game,
// and a way to put a component on an object with its fields set before it wakes, as content does.

#include <memory>
#include <string>
#include <utility>

#include "../../foundation/clock_kit.h"
#include "../../platform/ui/ui_scene.h"
#include "platform/scene/type.h"

class WidgetScene : public ::testing::Test {
protected:
    WidgetScene() { clock.autoStep = true; }

    /// Runs frames of `seconds` each.
    void Frames(int count, float seconds = 1 / 60.0f) {
        for (int i = 0; i < count; ++i) {
            Input::BeginFrame();
            ui.world.Frame(seconds);
        }
    }

    /// Adds a T to `object`, set up by `fill` before its creation step runs.
    template <class T, class F>
    static T& Add(GameObject& object, F&& fill) {
        auto made = std::make_unique<T>();
        fill(*made);
        return static_cast<T&>(object.AdoptComponent(std::move(made), TypeOf<T>()));
    }

    UiScene ui;
    Stepper& clock = MakeClock("clock", true);
};
