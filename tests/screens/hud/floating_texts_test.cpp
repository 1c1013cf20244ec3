/*
 * Checks the numbers that float up when a player collects something, and the score and streak
 * texts. The player's events reach the emitters, which take a number from their pool, place it
 * under the shared canvas and let it drift, and take it back when the drift ends. Emitters and
 * score view get the player through SetPlayer, and time moves only when a test steps the clock or
 * runs a frame.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/clock_kit.h"
#include "platform/ui/text.h"
#include "run/hud/combo_tracker.h"
#include "run/player/player.h"
#include "screens/scenes/hud/points_emitter.h"
#include "screens/scenes/hud/score_view.h"

namespace {

// A tracker with nothing added but its type description. The fixture sets its tick range, and one
// tick between 0 and 2 puts the combo at (1 - 0) / (2 - 0) = 0.5.
struct HalfCombo : ComboTracker {
    static void Describe(Type<HalfCombo>& type) { type.Base<Component>(); }
};

/// A player with its combo half way (one tick between 0 and 2) and one emitter of each kind, each pooling numbers
/// that drift 2 units over 1.
class FloatingWorld : public ClockWorld {
protected:
    void SetUp() override {
        HalfCombo& combo = hero.AddComponent<HalfCombo>();
        combo.minTicks = 0;
        combo.maxTicks = 2;
        player->comboTracker = &combo;

        GameObject& number = GameObject::Create("number");
        // The number is a template for the pools, so it stays inactive and does not drift by
        // itself.
        number.SetActive(false);
        PointsText& text = number.AddComponent<PointsText>();
        text.distance = 2;
        text.duration = 1;
        text.text = &GameObject::Create("label", &number.transform()).AddComponent<Text>();

        points = &Emitter<PointsEmitter>("points", text);
        coins = &Emitter<CoinTextEmitter>("coins", text);
        keys = &Emitter<KeyTextEmitter>("keys", text);
    }
    template <class E>
    E& Emitter(const char* name, PointsText& prefab) {
        GameObject& object = GameObject::Create(name);
        // The object is inactive while the fields are set, so the emitter is first activated with
        // its prefab, scale and canvas in place. The player is handed over after that.
        object.SetActive(false);
        E& emitter = object.AddComponent<E>();
        emitter.prefabs.emplace_back(&prefab);
        emitter.critScale = 2;
        emitter.pointsCanvas = &canvas;
        object.SetActive(true);
        emitter.SetPlayer(player);
        return emitter;
    }
    /// The one live number under the canvas.
    PointsText* Live() const {
        // Gives null for no number and also for two or more, so a leftover from an earlier event
        // fails the test as surely as a missing one.
        if (canvas.transform().childCount() != 1) return nullptr;
        return canvas.transform().GetChild(0).gameObject().GetComponent<PointsText>();
    }

    // These members are initialised in the order they stand: the hero must come before the player
    // component added to it, and the base class has already made the world they live in.
    GameObject& hero = GameObject::Create("hero");
    Player* player = &hero.AddComponent<Player>();
    GameObject& canvas = GameObject::Create("canvas");
    PointsEmitter* points = nullptr;
    CoinTextEmitter* coins = nullptr;
    KeyTextEmitter* keys = nullptr;
};

// The combo half way gives points a scale of 1 + 0.5 * 0.4 = 1.2, and a critical hit doubles that
// to 2.4 by critScale. Gold and keys use the full 1.4, so critical gold comes to 2.8.
TEST_F(FloatingWorld, EachCollectionRaisesItsAmountSizedAndColouredByKind) {
    const Vec3 at{1, 0, 4};
    struct Case {
        const char* what;
        std::function<void(Player&)> collect;
        const char* shown;
        float scale;
        Color color;
        Vec3 end;
    } cases[] = {
        // Points follow the combo: half way from 1 to 1.4, and from white to green.
        {"points",
         [&](Player& p) {
             // The direction sets where the number drifts: along x for the template's distance of
             // 2, so it ends 2 units to the side of where it began.
             p.onCollectPoints.Raise(25, at, {1, 0, 0}, false);
         },
         "25",
         1.2f,
         {0.5f, 1, 0.5f, 1},
         at + Vec3(2, 0, 0)},
        {"critical points",
         [&](Player& p) {
             // A critical hit replaces the combo colour with red but keeps the combo's scale as
             // the base for doubling.
             p.onCollectPoints.Raise(50, at, {0, 0, 1}, true);
         },
         "50",
         2.4f,
         {1, 0, 0, 1},
         at + Vec3(0, 0, 2)},
        // Gold and keys rise straight up at full size.
        {"gold",
         [&](Player& p) { p.onCollectCurrecy.Raise(7, at, false); },
         "7",
         1.4f,
         {0, 1, 0, 1},
         at + Vec3(0, 2, 0)},
        // Critical gold takes the critical colour and size, still on top of the full size.
        {"critical gold",
         [&](Player& p) { p.onCollectCurrecy.Raise(9, at, true); },
         "9",
         2.8f,
         {1, 0, 0, 1},
         at + Vec3(0, 2, 0)},
        {"keys", [&](Player& p) { p.onCollectKey.Raise(2, at); }, "2", 1.4f, {0, 1, 0, 1}, at + Vec3(0, 2, 0)},
    };
    // All cases share the three emitters and the canvas, so each has to end with an empty canvas
    // before the next one raises its event.
    for (const Case& c : cases) {
        c.collect(*player);
        PointsText* number = Live();
        ASSERT_NE(number, nullptr) << c.what;
        EXPECT_EQ(number->text->GetText(), c.shown) << c.what;
        EXPECT_NEAR(number->text->transform().localScale().x, c.scale, 1e-5f) << c.what;
        EXPECT_EQ(number->text->color, c.color) << c.what;
        // One second is the whole duration set in the fixture. The number is pooled and not
        // destroyed, so its pointer can still be read for the end position.
        clock.Step(1);
        Vec3 end = number->transform().position();
        EXPECT_NEAR(glm::length(end - c.end), 0, 1e-4f) << c.what;
        EXPECT_EQ(Live(), nullptr) << c.what << ": back in its pool when the drift ends";
        EXPECT_FALSE(number->gameObject().activeSelf()) << c.what;
    }
}

TEST_F(FloatingWorld, AFinishedNumberIsTakenAgainRatherThanMadeAnew) {
    player->onCollectPoints.Raise(5, {}, {0, 1, 0}, false);
    PointsText* first = Live();
    clock.Step(1);
    player->onCollectPoints.Raise(6, {}, {0, 1, 0}, false);
    // The same address shows that the pooled object was used again, and the text shows that it was
    // filled in anew.
    EXPECT_EQ(Live(), first);
    EXPECT_EQ(first->text->GetText(), "6");
}

TEST_F(FloatingWorld, TheScoreFollowsThePointsAndTheStreakItsEvent) {
    GameObject& object = GameObject::Create("score");
    ScoreView& view = object.AddComponent<ScoreView>();
    view.text = &GameObject::Create("score text").AddComponent<Text>();
    view.killStreakText = &GameObject::Create("streak text").AddComponent<Text>();
    view.SetPlayer(player);
    // The points are read once a frame, so the view needs a frame before it shows the first 0 and
    // another after the points change.
    world.Frame(1 / 60.0f);
    EXPECT_EQ(view.text->GetText(), "0");
    player->points = 120;
    player->currentKillStreak = 3;
    world.Frame(1 / 60.0f);
    EXPECT_EQ(view.text->GetText(), "120");
    EXPECT_EQ(view.killStreakText->GetText(), "0");  // only the streak event changes it
    // No frame is run after this: the event itself writes the streak, reading the count from the
    // player.
    player->onKillStreakChange.Raise();
    EXPECT_EQ(view.killStreakText->GetText(), "3");
}

}  // namespace
