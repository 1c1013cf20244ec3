/*
 * Tests a life bar that drains with time, gains from kills and reports once that it ran dry,
 * together with the sound filter that follows its warning level. Bars wires the bar to its fill
 * and images; BarSound adds a mixer and the audio component on top. Time is driven in two ways:
 * world.Frame for the drain and the filter's regular updates, clock.Step for the colour pulse and
 * the filter fades. Tests set smoothedProgress, the shown fill, by hand because the gain per kill
 * depends on it.
 */
#include "run/hud/lifebar.h"

#include <gtest/gtest.h>

#include <cmath>

#include "foundation/clock_kit.h"
#include "platform/audio/audio_mixer.h"
#include "platform/ui/ui_image.h"
#include "run/enemies/enemy.h"
#include "run/hud/lifebar_audio.h"
#include "screens/widgets/progress_bar.h"

namespace {

// Pulses and gradients reach their colours by float arithmetic, so each channel may be off by just
// under 0.0001.
bool Same(const Color& a, const Color& b) {
    return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f &&
           std::abs(a.a - b.a) < 1e-4f;
}

/// A bar with its fill, a foreground that pulses, a warning flash object and a poison background; no animators.
class Bars : public ClockWorld {
protected:
    Bars() {
        GameObject& root = GameObject::Create("lifebar");
        fill = &root.AddComponent<ProgressBar>();
        foreground = &GameObject::Create("fill", &root.transform()).AddComponent<UiImage>();
        // The pulse eases back to this colour, which therefore has to be set before the frame
        // below makes the pulse.
        foreground->color = Color{0.2f, 0.8f, 0.3f, 1};
        poison = &GameObject::Create("poison", &root.transform()).AddComponent<UiImage>();
        flash = &GameObject::Create("flash", &root.transform()).AddComponent<UiImage>();
        bar = &root.AddComponent<Lifebar>();
        bar->progressBar = fill;
        bar->foreground = foreground;
        bar->foregroundPulseColor = Color{1, 1, 1, 1};
        bar->poisonedBackground = poison;
        bar->warningFlashImage = flash;
        // A flat curve takes the level out of the gain, leaving 0.3 scaled by the shown fill.
        bar->amountPerKillCurve = Curve::Constant(0.3f);
        bar->onDepletion.Add(nullptr, [this] { ++depletions; });
        bar->SetAmount(1);
        fill->smoothedProgress = 1;
        // A frame of zero length runs the start-up without draining, so the tests begin with a
        // full bar.
        world.Frame(0.0f);  // starts: the pulse is made
    }

    ProgressBar* fill = nullptr;
    UiImage* foreground = nullptr;
    UiImage* poison = nullptr;
    UiImage* flash = nullptr;
    Lifebar* bar = nullptr;
    int depletions = 0;
};

// The expected rates fit -(0.07 + 0.01 * level + 0.08 * progress), times 1.5 when poisoned. Level
// 2 at 0.5 gives 0.07 + 0.02 + 0.04 = 0.13, and 0.195 with poison. Progress is clamped at 1, so 3
// drains like 1.
TEST_F(Bars, TheDrainGrowsWithTheLevelItsProgressAndPoison) {
    struct Case {
        int level;
        float progress;
        int poisoned;
        float rate;
    };
    for (Case c : {Case{0, 0, 0, -0.07f}, Case{0, 1, 0, -0.15f}, Case{2, 0.5f, 0, -0.13f}, Case{2, 0.5f, 1, -0.195f},
                   Case{10, 1, 0, -0.25f}, Case{0, 3, 0, -0.15f}}) {
        bar->SetLevel(c.level);
        bar->SetLevelProgress(c.progress);
        bar->poisoned = c.poisoned;
        EXPECT_NEAR(bar->rate(), c.rate, 1e-6f) << "level " << c.level << " progress " << c.progress;
    }
}

TEST_F(Bars, EveryFrameDrainsByTheRateUnlessPaused) {
    bar->SetLevel(2);
    bar->SetLevelProgress(0.5f);
    world.Frame(0.05f);
    EXPECT_NEAR(bar->progress(), 1 - 0.13f * 0.05f, 1e-5f);

    bar->SetPaused(true);
    float before = bar->progress();
    world.Frame(0.05f);
    EXPECT_EQ(bar->progress(), before) << "no drain while paused";
    // The event is static and reaches the bar without an enemy in the scene; the gain needs
    // neither argument.
    Enemy::onKilled.Raise(nullptr, nullptr);
    EXPECT_GT(bar->progress(), before) << "kills still count";
}

// The expected gains fit a share that runs evenly from 0.33 at a full shown fill to 1 at an empty
// one. At 0.5 the share is 0.665, and 0.3 * 0.665 = 0.1995.
TEST_F(Bars, AKillGainsAThirdOfTheCurveWhenTheShownFillIsFullAndAllOfItWhenEmpty) {
    EXPECT_NEAR(bar->amountPerKill(), 0.099f, 1e-6f);
    fill->smoothedProgress = 0;
    EXPECT_NEAR(bar->amountPerKill(), 0.3f, 1e-6f);
    fill->smoothedProgress = 0.5f;
    EXPECT_NEAR(bar->amountPerKill(), 0.1995f, 1e-6f);

    // The curve runs over the difficulty span: level 5 of 10 reads it half way.
    bar->amountPerKillCurve = Curve::Linear(0, 0.12f, 1, 0.08f);
    bar->amountPerKillDifficultyMax = 10;
    // An empty shown fill makes the share 1, so the curve's value comes through unscaled: 5 / 10
    // reads halfway between 0.12 and 0.08, which is 0.10.
    fill->smoothedProgress = 0;
    bar->SetLevel(5);
    EXPECT_NEAR(bar->amountPerKill(), 0.10f, 1e-6f);
    bar->SetLevel(20);
    EXPECT_NEAR(bar->amountPerKill(), 0.08f, 1e-6f) << "clamped past the span";
}

TEST_F(Bars, OnlyAGainAsBigAsAKillPulsesTheFill) {
    bar->SetAmount(0.5f);
    fill->smoothedProgress = 0.5f;
    // With the shown fill at 0.5 a kill is worth 0.1995, so half of it, 0.09975, stays too small
    // to pulse.
    float kill = bar->amountPerKill();
    bar->AddAmount(kill / 2);
    EXPECT_NEAR(bar->progress(), 0.5f + kill / 2, 1e-6f) << "a small gain still counts";
    EXPECT_TRUE(Same(foreground->color, Color{0.2f, 0.8f, 0.3f, 1})) << "but does not pulse";

    bar->Refill();
    EXPECT_EQ(bar->progress(), 1) << "a refill clamps to a full bar";
    EXPECT_TRUE(Same(foreground->color, Color{1, 1, 1, 1})) << "the pulse starts from its colour";
    clock.Step(2.5f);
    EXPECT_TRUE(Same(foreground->color, Color{0.2f, 0.8f, 0.3f, 1})) << "and eases back to the fill's own";
    bar->Refill();
    EXPECT_TRUE(Same(foreground->color, Color{1, 1, 1, 1})) << "the finished pulse plays again";
}

TEST_F(Bars, ARunDryBarDepletesOnceAndGainsNoMore) {
    bar->SetPaused(true);
    // Takes more than the bar holds: the amount stops at 0 instead of going to -1, and depletion
    // switches the component off.
    bar->AddAmount(-2);
    EXPECT_EQ(depletions, 1) << "a paused bar still depletes";
    EXPECT_TRUE(bar->depleted());
    EXPECT_FALSE(bar->enabled());

    // Setting, losing and gaining on an empty bar must neither raise onDepletion again nor lift
    // the amount.
    bar->SetAmount(0);
    bar->AddAmount(-1);
    Enemy::onKilled.Raise(nullptr, nullptr);
    EXPECT_EQ(depletions, 1);
    EXPECT_EQ(bar->progress(), 0) << "a dry bar hears no kills";
}

TEST_F(Bars, DrainingToEmptyDepletesOnce) {
    bar->SetLevel(10);
    bar->SetLevelProgress(1);
    // At 0.25 a second a frame drains 0.0125, so 0.01 is gone in the first frame and the other
    // nine show that depletion does not repeat.
    bar->SetAmount(0.01f);
    for (int i = 0; i < 10; ++i) world.Frame(0.05f);
    EXPECT_EQ(depletions, 1);
}

TEST_F(Bars, TheFlashShowsOnlyWhereTheWarningCurveWarns) {
    // The curve is read at the bar's amount: 0.8 lies past the key at 0.5, where it is down to 0,
    // while an empty bar reads 1. That value also picks the flash colour, hence the blue end.
    bar->warningCurve = Curve({{0, 1}, {0.5f, 0}, {1, 0}});
    bar->warningFlashGradient =
        Gradient(std::vector<Gradient::ColorKey>{{Color{1, 0, 0, 1}, 0}, {Color{0, 0, 1, 1}, 1}},
                 std::vector<Gradient::AlphaKey>{});
    // The flash animator's object is the flash image's here.
    bar->SetAmount(0.8f);
    EXPECT_FALSE(bar->isWarning());
    bar->SetAmount(0);
    EXPECT_TRUE(bar->isWarning());
    EXPECT_TRUE(Same(flash->color, Color{0, 0, 1, 1})) << "full warning: the gradient's end";
}

TEST_F(Bars, PoisonShowsItsBackground) {
    bar->SetPoisoned(2);
    EXPECT_TRUE(poison->gameObject().activeSelf());
    EXPECT_TRUE(bar->isPoisoned());
    bar->SetPoisoned(0);
    EXPECT_FALSE(poison->gameObject().activeSelf());
}

class BarSound : public Bars {
protected:
    BarSound() {
        mixer = AudioMixer::Parse(R"(
groups: [{name: Master}, {name: lowpass, parent: Master}]
exposed: {lowpass cutoff: lowpass.lowpassCutoff, lowpass volume: lowpass.volume}
)",
                                  "test mixer");
        mixer->Activate();
        // The audio gets its bar and mixer before the zero-length frame below, so they are in
        // place when it starts.
        audio = &bar->gameObject().AddComponent<LifebarAudio>();
        audio->lifebar = bar;
        audio->mainMixer = mixer;
        bar->lifebarAudio = audio;
        // Makes the warning 1 minus the amount; with the bar paused, the amount stays where a test
        // puts it.
        bar->warningCurve = Curve::Linear(0, 1, 1, 0);
        bar->SetPaused(true);
        world.Frame(0.0f);
    }
    // A parameter the mixer does not have reads as -1, far from the cutoffs the tests expect.
    float cutoff() const { return mixer->GetFloat("lowpass cutoff").value_or(-1); }

    std::shared_ptr<AudioMixer> mixer;
    LifebarAudio* audio = nullptr;
};

// At 0.25 the warning is 0.75, so the cutoff goes three quarters of the way from 22000 down to
// 1500: 22000 - 15375 = 6625.
TEST_F(BarSound, TheFilterClosesAsTheBarWarnsOnceTheOpeningFadeIsOver) {
    bar->SetAmount(0.25f);
    world.Frame(0.01f);
    EXPECT_NE(cutoff(), 6625) << "the opening fade holds the filter";
    // The clock ends the opening fade, and only the frame after it lets the audio write the cutoff
    // for the current warning.
    clock.Step(2.1f);
    world.Frame(0.01f);
    EXPECT_NEAR(cutoff(), 22000 + (1500 - 22000) * 0.75f, 1);

    audio->OnPlayerKilled();
    EXPECT_FALSE(audio->enabled());
    // The closing fade runs by the clock, so it finishes although the component is disabled.
    clock.Step(3.1f);
    EXPECT_NEAR(cutoff(), 1500, 1) << "death closes the filter";
}

}  // namespace
