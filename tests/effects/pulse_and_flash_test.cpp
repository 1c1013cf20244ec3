#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/color_flash_mesh.h"
#include "effects/transform_flipper.h"
#include "effects/transform_pulser.h"
#include "foundation/clock_kit.h"

namespace {

/// A watcher that the test fires by hand.
class Watched : public ValueChangeWatcher {
public:
    static void Describe(Type<Watched>& type) { type.Base<ValueChangeWatcher>(); }
};

class Pulses : public ClockWorld {
protected:
    /// A pulser of `amount` over 1 s on an object of rest scale 2.
    TransformPulser& Pulser(float amount) {
        GameObject& object = GameObject::Create("score");
        object.SetActive(false);
        object.transform().SetLocalScale(Vec3(2));
        watcher = &object.AddComponent<Watched>();
        TransformPulser& pulser = object.AddComponent<TransformPulser>();
        pulser.amount = amount;
        pulser.duration = 1;
        object.SetActive(true);
        return pulser;
    }
    float ScaleOf(const Component& c) const { return c.transform().localScale().x; }

    Watched* watcher = nullptr;
};

TEST_F(Pulses, APulsePopsToRestTimesAmountAndSettlesWithEaseOutQuartic) {
    TransformPulser& pulser = Pulser(1.5f);
    pulser.Pulse();
    EXPECT_FLOAT_EQ(ScaleOf(pulser), 3);
    clock.Step(0.5f);  // 1 - (1 - 0.5)^4 = 0.9375 of the way back
    EXPECT_NEAR(ScaleOf(pulser), 3 - 0.9375f, 1e-4f);
    clock.Step(0.5f);
    EXPECT_FLOAT_EQ(ScaleOf(pulser), 2);
    // A completed pulse is kept by the clock and plays again.
    clock.Step(0.1f);
    pulser.Pulse();
    EXPECT_FLOAT_EQ(ScaleOf(pulser), 3);
}

TEST_F(Pulses, APulseInItsFirstQuarterIsNotRestartedALaterOneIs) {
    TransformPulser& pulser = Pulser(1.5f);
    pulser.Pulse();
    clock.Step(0.05f);  // eased progress 1 - 0.95^4 = 0.185
    float early = ScaleOf(pulser);
    watcher->onChange.Raise();  // the watcher's pulse: ignored
    EXPECT_FLOAT_EQ(ScaleOf(pulser), early);
    clock.Step(0.45f);
    ASSERT_LT(ScaleOf(pulser), 2.1f);
    pulser.Pulse();  // at 50%: restarts from rest x amount
    EXPECT_FLOAT_EQ(ScaleOf(pulser), 3);
}

TEST_F(Pulses, AChangedAmountTakesEffectAtTheNextPulseFromTheRestTakenAtCreation) {
    TransformPulser& pulser = Pulser(1.5f);
    pulser.Pulse();
    clock.Step(1);
    pulser.amount = 3;
    world.Frame(1 / 60.0f);
    pulser.Pulse();
    EXPECT_FLOAT_EQ(ScaleOf(pulser), 6);
}

TEST_F(Pulses, AFlipAlwaysRestartsFromItsFirstAngles) {
    GameObject& object = GameObject::Create("card");
    object.SetActive(false);
    TransformFlipper& flipper = object.AddComponent<TransformFlipper>();
    flipper.fromRotation = {0, 0, 0};
    flipper.toRotation = {0, 90, 0};
    flipper.duration = 1;
    object.SetActive(true);
    flipper.Rotate();
    clock.Step(0.5f);
    EXPECT_NEAR(object.transform().localEulerAngles().y, 45, 1e-3f);
    flipper.Rotate();  // no guard: back to the start
    EXPECT_NEAR(object.transform().localEulerAngles().y, 0, 1e-3f);
    clock.Step(1);
    EXPECT_NEAR(object.transform().localEulerAngles().y, 90, 1e-3f);
}

class Flashes : public ClockWorld {
protected:
    void SetUp() override {
        GameObject& object = GameObject::Create("death model");
        object.SetActive(false);
        filter = &object.AddComponent<MeshFilter>();
        filter->mesh = Mesh::Box();
        flash = &object.AddComponent<ColorFlashMesh>();
        flash->meshFilter = filter;
        object.SetActive(true);
    }
    /// The clock times at which the mesh went off or came back, over `seconds` in steps of 0.01 s.
    std::vector<float> Changes(float seconds) {
        std::vector<float> changes;
        bool shown = static_cast<bool>(filter->mesh);
        for (int i = 1; i <= static_cast<int>(seconds * 100 + 0.5f); ++i) {
            clock.Step(0.01f);
            if (static_cast<bool>(filter->mesh) != shown) changes.push_back(i * 0.01f);
            shown = static_cast<bool>(filter->mesh);
        }
        return changes;
    }

    MeshFilter* filter = nullptr;
    ColorFlashMesh* flash = nullptr;
};

TEST_F(Flashes, BlinksShowForOnHideForOffAndStayHiddenAfterTheLast) {
    struct Case {
        int times;
        std::vector<float> changes;  // with 0.5 s on and 0.25 s off
    };
    for (const Case& c : {Case{1, {0.5f}}, Case{2, {0.5f, 0.75f, 1.25f}}, Case{3, {0.5f, 0.75f, 1.25f, 1.5f, 2.0f}}}) {
        SetUp();
        int done = 0;
        flash->Flash(c.times, 0.5f, 0.25f, [&] { ++done; });
        EXPECT_TRUE(filter->mesh) << "shown at once";
        std::vector<float> changes = Changes(3);
        ASSERT_EQ(changes.size(), c.changes.size()) << c.times << " blinks";
        // A timer made inside a step of the clock is stepped in that same step, so a change may come a step early.
        for (size_t i = 0; i < changes.size(); ++i) EXPECT_NEAR(changes[i], c.changes[i], 0.025f) << c.times;
        EXPECT_FALSE(filter->mesh);
        EXPECT_EQ(done, 1) << c.times << " blinks";
    }
}

TEST_F(Flashes, ANewFlashDropsTheOldCompletionAndAnEmptyOneChangesNothing) {
    int first = 0, second = 0;
    flash->Flash(2, 0.5f, 0.5f, [&] { ++first; });
    clock.Step(0.25f);
    flash->Flash(0, 0.1f, 0.1f, [&] { ++second; });  // ignored: the first blink goes on
    Changes(2);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);

    flash->Flash(2, 0.5f, 0.5f, [&] { ++first; });
    Changes(0.75f);  // in the hidden phase
    ASSERT_FALSE(filter->mesh);
    flash->Flash(1, 0.5f, 0.5f, [&] { ++second; });
    EXPECT_TRUE(filter->mesh) << "the new blink starts shown";
    Changes(2);
    EXPECT_EQ(first, 1) << "the old completion never runs";
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(filter->mesh);
}

}  // namespace
