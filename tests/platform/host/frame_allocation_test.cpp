// A frame in which nothing is created or destroyed allocates nothing.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "foundation/clock/lifetime.h"
#include "platform/host/app_loop.h"
#include "platform/input/input.h"
#include "platform/scene/content.h"
#include "platform/scene/routine.h"
#include "platform/scene/turntable.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"
#include "support/allocations.h"

namespace {

/// Waits in a routine across frames and game seconds, as game logic does.
class Pulse : public Component {
public:
    static void Describe(Type<Pulse>&) {}
    void Started() override { StartRoutine(Beat()); }
    Routine Beat() {
        while (true) {
            co_await NextFrame();
            ++beats;
            co_await WaitSeconds(0.05);
        }
    }
    int beats = 0;
};

TEST(FrameAllocation, AFrameThatCreatesNothingAllocatesNothing) {
    TypeOf<Pulse>();
    Content::SetReader([](const std::string& path) -> std::optional<std::string> {
        if (path == "scenes/still.yaml") return "objects: {}\n";
        return std::nullopt;
    });
    AppLoop loop(AppConfig{{"still"}, "", true}, std::make_unique<FixedFrameClock>(1 / 60.0f));
    loop.Start();
    for (int i = 0; i < 50; ++i) {
        GameObject& object = GameObject::Create("spinner");
        object.AddComponent<Turntable>().degreesPerSecond = Vec3{0, 90, 10};
        GameObject& child = GameObject::Create("child", &object.transform());
        child.AddComponent<Lifetime>().seconds = 1e6f;
        child.AddComponent<Pulse>();
    }
    // A finger that goes down, drags and lifts, and a key pressed and released, as a player plays.
    auto play = [](int frame) {
        TouchPhase phase = frame % 10 == 0   ? TouchPhase::Began
                           : frame % 10 == 9 ? TouchPhase::Ended
                                             : TouchPhase::Moved;
        Input::QueueTouch(0, phase, {10.0f + static_cast<float>(frame % 10), 20});
        Input::QueueKey(Key::Space, frame % 2 == 0);
    };
    // The first frames start everything and let the lists reach their size.
    for (int i = 0; i < 10; ++i) {
        play(i);
        loop.Step();
    }

    int64_t before = Allocations::Count();
    for (int i = 0; i < 120; ++i) {
        play(i);
        loop.Step();
    }
    EXPECT_EQ(Allocations::Count() - before, 0);
    EXPECT_GT(GameObject::Find("spinner/child")->GetComponent<Pulse>()->beats, 30) << "the routines ran";
}

}  // namespace
