/*
 * Checks the small static helpers for colours, bounds, strings, objects, clips, particles and
 * toggles, and the component that ties an audio source's pitch to the time scale. The first three
 * tests are plain tables of input and result. The others use the ClockWorld fixture, where the
 * default clock moves when the test steps it, so timers can be checked just before and just after
 * they end, while components that work per frame are driven by world.Frame.
 */
#include <gtest/gtest.h>

#include "foundation/clock/lifetime.h"
#include "foundation/clock/pitch_from_time_scale.h"
#include "foundation/clock/time_scale.h"
#include "foundation/clock_kit.h"
#include "foundation/core/x_animation.h"
#include "foundation/core/x_bounds.h"
#include "foundation/core/x_color.h"
#include "foundation/core/x_game_object.h"
#include "foundation/core/x_particle_system.h"
#include "foundation/core/x_string.h"
#include "foundation/core/x_toggle.h"
#include "foundation/tween/delay.h"
#include "platform/animation/animation.h"
#include "platform/audio/audio_source.h"
#include "platform/particles/particle_system.h"
#include "platform/ui/toggle.h"

namespace {

TEST(ExtensionHelpers, ColoursBrightnessAndClones) {
    struct Case {
        Color color;
        float brightness;
    };
    // A pure channel gives the square root of its weight: 0.49092 squared is about 0.241 for red,
    // and 0.83126 squared about 0.691 for green. The green row has alpha 0 and is just as bright,
    // so alpha plays no part.
    for (Case c :
         {Case{{1, 1, 1, 1}, 1}, Case{{1, 0, 0, 1}, 0.49092f}, Case{{0, 1, 0, 0}, 0.83126f}, Case{{0, 0, 0, 1}, 0}}) {
        EXPECT_NEAR(XColor::Brightness(c.color), c.brightness, 1e-4f) << c.color.r << c.color.g << c.color.b;
    }
    Color colour{0.2f, 0.4f, 0.6f, 0.8f};
    // A negative alpha means that the colour's own alpha is kept; 0.5 replaces it.
    EXPECT_EQ(XColor::Clone(colour, -1), colour);
    EXPECT_EQ(XColor::Clone(colour, 0.5f), (Color{0.2f, 0.4f, 0.6f, 0.5f}));
    EXPECT_EQ(XColor::GetTransparent(colour), (Color{0.2f, 0.4f, 0.6f, 0}));
    EXPECT_EQ(XColor::GetOpaque(colour).a, 1);
}

TEST(ExtensionHelpers, TheBoxTwoBoxesShare) {
    struct Case {
        Vec3 aMin, aMax, bMin, bMax, center, size;
    };
    // The result runs from the larger of the minimums to the smaller of the maximums. The second
    // pair is disjoint on x: from 2 to 1, which gives centre 1.5 and size -1. A negative size is
    // thus how a caller can tell that the boxes do not meet.
    for (Case c : {Case{{0, 0, 0}, {2, 2, 2}, {1, 1, 1}, {3, 3, 3}, {1.5f, 1.5f, 1.5f}, {1, 1, 1}},
                   Case{{0, 0, 0}, {1, 1, 1}, {2, 0, 0}, {3, 1, 1}, {1.5f, 0.5f, 0.5f}, {-1, 1, 1}}}) {
        Bounds common = XBounds::Intersection(Bounds::FromMinMax(c.aMin, c.aMax), Bounds::FromMinMax(c.bMin, c.bMax));
        EXPECT_EQ(common.center, c.center);
        EXPECT_EQ(common.size(), c.size);
    }
}

TEST(ExtensionHelpers, ReversedLinesDropEmptyParts) {
    struct Case {
        const char *text, *reversed;
    };
    // The separator is the two characters slash and n, not a line break, which the last row
    // carries through unchanged. "/na/n" splits into an empty part, "a" and another empty part,
    // and only "a" is kept.
    for (Case c : {Case{"a/nb/n/nc", "c/nb/na"}, Case{"", ""}, Case{"one", "one"}, Case{"/na/n", "a"},
                   Case{"line\nbreak/nx", "x/nline\nbreak"}}) {
        EXPECT_EQ(XString::ReverseLines(c.text), c.reversed) << c.text;
    }
}

class SceneHelpers : public ClockWorld {};

TEST_F(SceneHelpers, ActivationReachesDirectChildrenOnly) {
    GameObject& parent = GameObject::Create("parent");
    GameObject& child = GameObject::Create("child", &parent.transform());
    GameObject& grandchild = GameObject::Create("grandchild", &child.transform());
    // Switched off beforehand, so that a call reaching deeper than the direct children would
    // switch it on and be noticed.
    grandchild.SetActive(false);
    XGameObject::SetActiveRecursively(parent, false);
    EXPECT_FALSE(child.activeSelf());
    XGameObject::SetActiveRecursively(parent, true);
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(grandchild.activeSelf()) << "a grandchild keeps its own flag";
    EXPECT_FALSE(XGameObject::IsActiveAndNotNull(&grandchild));
    EXPECT_FALSE(XGameObject::IsActiveAndNotNull(nullptr));
    XGameObject::Deactivate(nullptr);  // nothing for none

    auto& own = parent.AddComponent<Lifetime>();
    auto& below = grandchild.AddComponent<Lifetime>();
    auto found = XGameObject::GetComponentsInChildrenRecursive<Lifetime>(parent);
    EXPECT_EQ(found, (std::vector<Lifetime*>{&own, &below})) << "inactive objects included, depth first";
}

TEST_F(SceneHelpers, AClipTimerLastsTheClipAndAHairInClockTime) {
    GameObject& actor = GameObject::Create("actor");
    actor.SetActive(false);  // its clips are bound when it wakes
    auto& animation = actor.AddComponent<Animation>();
    AnimationClip clip;
    clip.name = "wave";
    clip.length = 0.5f;
    animation.clips.push_back(clip);
    actor.SetActive(true);
    bool done = false;
    // The timer runs on the default clock, not on world frames, so the two Step calls below are
    // what move it.
    auto timer = XAnimation::Play(animation, "wave", [&] { done = true; });
    // The clip's 0.5 s plus 0.0001. A step of 0.5 therefore falls just short, and the further
    // 0.001 takes it past the end.
    EXPECT_NEAR(timer->GetDuration(), 0.5001f, 1e-6f);
    clock.Step(0.5f);
    EXPECT_FALSE(done);
    clock.Step(0.001f);
    EXPECT_TRUE(done);

    // To make a clip of 0.5 s last 2 s it must play at 0.5 / 2 = 0.25 of its speed.
    XAnimation::SetDuration(animation, 2, false);
    EXPECT_NEAR(animation.state("wave")->speed, 0.25f, 1e-6f);
}

TEST_F(SceneHelpers, AReleasedBurstLeavesItsOwnerAndTimesItself) {
    GameObject& owner = GameObject::Create("owner");
    GameObject& burst = GameObject::Create("burst", &owner.transform());
    auto& particles = burst.AddComponent<ParticleSystem>();
    particles.main.duration = 1;
    particles.main.startLifetime = 0.5f;
    auto& lifetime = burst.AddComponent<Lifetime>();
    // Disabled first, so that the check below shows that Release is what starts the countdown.
    lifetime.SetEnabled(false);
    bool wasPlaying = particles.isPlaying();
    XParticleSystem::Release(particles, true);
    EXPECT_EQ(burst.transform().parent(), nullptr);
    EXPECT_TRUE(lifetime.enabled());
    // The duration of 1 plus the particle lifetime of 0.5.
    EXPECT_EQ(lifetime.seconds, 1.5f);
    EXPECT_NE(particles.isPlaying(), wasPlaying);
    // Destroying an object takes its children along, so the burst survives because Release
    // detached it. The frame gives the destruction time to happen.
    Destroy(owner);
    world.Frame(0.01f);
    EXPECT_NE(GameObject::Find("burst"), nullptr) << "outlives its owner";

    // A lifetime drawn from a range lasts until its longest-lived particle can have died.
    GameObject& puff = GameObject::Create("puff");
    auto& smoke = puff.AddComponent<ParticleSystem>();
    smoke.main.duration = 0.1f;
    smoke.main.startLifetime = MinMaxCurve::Between(0.4f, 0.8f);
    auto& puffLifetime = puff.AddComponent<Lifetime>();
    puffLifetime.SetEnabled(false);
    XParticleSystem::Release(smoke, false);
    // The upper end of the range counts: 0.1 + 0.8.
    EXPECT_FLOAT_EQ(puffLifetime.seconds, 0.9f);
}

TEST_F(SceneHelpers, ASilentToggleKeepsItsListenersUncalledAndAttached) {
    auto& toggle = GameObject::Create("toggle").AddComponent<Toggle>();
    int calls = 0;
    toggle.valueChanged.Add(nullptr, [&](bool) { ++calls; });
    XToggle::SetValue(toggle, true, true);
    EXPECT_TRUE(toggle.isOn);
    EXPECT_EQ(calls, 0);
    // The second change is not silent, and it reaches the same listener without its being added
    // again.
    XToggle::SetValue(toggle, false, false);
    EXPECT_EQ(calls, 1);
}

TEST_F(SceneHelpers, PitchFollowsTheTimeScaleByItsRatio) {
    auto& source = GameObject::Create("music").AddComponent<AudioSource>();
    auto& pitch = source.gameObject().AddComponent<PitchFromTimeScale>();
    pitch.audioSource = &source;
    struct Case {
        float ratio, timeScale, pitch;
    };
    // Apart from a stopped game, the pitch is 1 + ratio x (scale - 1): ratio 0.5 at scale 0.5
    // gives 0.75, ratio 1 follows the scale exactly and ratio 0 ignores it. At scale 0 the formula
    // would give 0.5 for the second row, but the pitch is 0.
    for (Case c : {Case{0.5f, 0.5f, 0.75f}, Case{0.5f, 0, 0}, Case{1, 0.25f, 0.25f}, Case{0, 0.3f, 1}}) {
        pitch.ratio = c.ratio;
        TimeScale::SetBase(c.timeScale);
        // The pitch is brought up to date during a frame, so the new ratio and scale need one
        // before the check.
        world.Frame(0.02f);
        EXPECT_NEAR(source.pitch, c.pitch, 1e-5f) << c.ratio << " at " << c.timeScale;
    }
    TimeScale::SetBase(1);
    // A target time ahead of the clock's own puts it into fast-forward.
    Stepper::defaultStepper()->fastForwardTo = 10;
    world.Frame(0.02f);
    EXPECT_TRUE(source.mute) << "muted while the default clock fast-forwards";
    TimeScale::SetBase(1);
}

}  // namespace
