/*
 * Checks which model of the player is visible while standing, attacking, hopping, upside down or
 * dying, and how the flip, the death flight and the death sound are timed and routed. Each test
 * starts from a hero whose view holds small sets of named, hidden models. It then sets a state,
 * starts a flip or raises a player or health event, steps the clock, and compares the names of the
 * active models. A hop shows a hop model at once, and its landing picks the next pose from state
 * and orientation. Turns within a set carry over between calls, so the expected numbers depend on
 * the order of the steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/pieces/board_markers.h"
#include "board/voxel/particles/voxel_particles.h"
#include "foundation/clock_kit.h"
#include "foundation/sound/sound_effects.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_test_util.h"
#include "platform/physics/collider.h"
#include "run/health/has_health.h"
#include "run/health/health_effector.h"
#include "run/hud/lifebar.h"
#include "run/player/player.h"
#include "run/view/player_view.h"

namespace {

using State = PlayerView::State;

// Health and blades with the bare member tables, so that only their events and objects are used here.
struct ViewHealth : HasHealth {
    static void Describe(Type<ViewHealth>& type) { type.Base<Component>(); }
};
struct ViewBlade : HealthEffector {
    static void Describe(Type<ViewBlade>& type) { type.Base<Component>(); }
};

/// A hero with three stand, two attack, two handstand and two hop models, a special and a death model.
class ViewWorld : public ClockWorld {
protected:
    // Builds the whole hero and overwrites the three pointers, so a test may call it again to get
    // a fresh one. The view is inactive while its model sets and player are filled in and is
    // switched on last. The hop duration of 0.5 set here is what the clock steps in the tests are
    // measured against.
    void SetUp() override {
        hero = &GameObject::Create("hero");
        hero->AddComponent<ViewHealth>();
        player = &hero->AddComponent<Player>();
        player->duration = 0.5f;
        GameObject& object = GameObject::Create("view", &hero->transform());
        object.SetActive(false);
        view = &object.AddComponent<PlayerView>();
        view->standModels = Models("stand", 3);
        view->standAttackModels = Models("attack", 2);
        view->handstandModels = Models("handstand", 2);
        view->jumpModels = Models("hop", 2);
        view->specialModel = Models("special", 1)[0];
        view->deathModel = Models("death", 1)[0];
        view->player = player;
        object.SetActive(true);
    }

    // Makes hidden children of the view, numbered from 0 in the order of the set. Being direct
    // children matters, because Shown looks no deeper.
    std::vector<Ref<GameObject>> Models(const std::string& name, int count) {
        std::vector<Ref<GameObject>> models;
        for (int i = 0; i < count; ++i) {
            GameObject& model = GameObject::Create(name + " " + std::to_string(i), &view->transform());
            model.SetActive(false);
            models.emplace_back(&model);
        }
        return models;
    }

    /// The names of the view's models now shown, joined by commas.
    std::string Shown() const {
        // Uses each model's own active flag, so hiding the view itself does not change the answer.
        // Two models visible at once would give a name with a comma and fail a comparison with a
        // single name.
        std::string names;
        Transform& root = view->transform();
        for (size_t i = 0; i < root.childCount(); ++i) {
            GameObject& model = root.GetChild(i).gameObject();
            if (!model.activeSelf()) continue;
            if (!names.empty()) names += ",";
            names += model.name;
        }
        return names;
    }

    GameObject* hero = nullptr;
    Player* player = nullptr;
    PlayerView* view = nullptr;
};

TEST_F(ViewWorld, TheLandingModelFollowsStateAndOrientation) {
    struct Case {
        State state;
        bool flipped;
        bool withHandstands, withSpecial;
        const char* shown;
    } cases[] = {
        {State::Standing, false, true, true, "stand 0"},
        {State::Attacking, false, true, true, "attack 0"},
        {State::Special, false, true, true, "special 0"},
        {State::Special, false, true, false, "attack 0"},  // no special model: an attack model
        {State::Standing, true, true, true, "handstand 0"},
        {State::Attacking, true, true, true, "handstand 0"},  // upside down wins over the attack
        {State::Standing, true, false, true, "stand 0"},      // no handstands: upright models
    };
    for (const Case& c : cases) {
        // The turn of each set would otherwise carry over from the previous case, and the expected
        // names all end in 0. Cleared sets and the removed special model are restored this way
        // too.
        SetUp();  // a fresh hero for each case
        if (!c.withHandstands) view->handstandModels.clear();
        if (!c.withSpecial) view->specialModel = nullptr;
        // An index of -1 asks for the next model of the set in turn; an index from 0 upwards picks
        // that model.
        view->SetState(c.state, c.flipped, -1);
        EXPECT_EQ(Shown(), c.shown) << static_cast<int>(c.state) << " flipped " << c.flipped;
        EXPECT_EQ(view->flipped(), c.flipped);
    }
}

TEST_F(ViewWorld, EachSetTakesItsModelsInTurnAndAGivenIndexIsShownAgainNext) {
    view->SetState(State::Standing, false, -1);
    view->SetState(State::Standing, false, -1);
    EXPECT_EQ(Shown(), "stand 1");
    view->SetState(State::Attacking, false, -1);
    EXPECT_EQ(Shown(), "attack 0");  // the attack set keeps its own turn
    view->SetState(State::Standing, false, 2);
    EXPECT_EQ(Shown(), "stand 2");
    // A given index places the turn on that model without moving past it: after the explicit 2,
    // the next call in turn shows 2 again, and only the one after that wraps to 0.
    view->SetState(State::Standing, false, -1);
    EXPECT_EQ(Shown(), "stand 2");
    view->SetState(State::Standing, false, -1);
    EXPECT_EQ(Shown(), "stand 0");  // wraps past the last of three
}

TEST_F(ViewWorld, AFlipShowsTheNextHopModelForOneHopAndLandsInTheNewOrientation) {
    EXPECT_EQ(Shown(), "");  // nothing is shown before the first landing
    player->onMoveStart.Raise({1, 1});
    EXPECT_TRUE(view->flipped());
    // The hop set moves its turn on before showing, so the first hop shows model 1 and the second
    // wraps to 0. The landing sets show first and move on afterwards, so they begin at 0.
    EXPECT_EQ(Shown(), "hop 1");
    // The two steps bracket the duration of 0.5: at 0.49 the hop model is still up, at 0.51 the
    // landing has run.
    clock.Step(0.49f);
    EXPECT_EQ(Shown(), "hop 1");
    clock.Step(0.02f);
    EXPECT_EQ(Shown(), "handstand 0");
    player->onMoveStart.Raise({-1, 1});
    EXPECT_EQ(Shown(), "hop 0");
    clock.Step(0.51f);
    EXPECT_EQ(Shown(), "stand 0");
    EXPECT_FALSE(view->flipped());
}

TEST_F(ViewWorld, TheFlipIsPacedByTheHopDurationAlsoWhenItChangesMidHop) {
    GameObject& rig = GameObject::Create("rig");
    Animator& animator = rig.AddComponent<Animator>();
    // The animator gets just the three flags that this test reads back.
    for (const char* name : {"instant", "flipped", "left"})
        animator.controller.parameters.push_back({name, AnimatorParameterType::Bool, 0});
    view->animator = &animator;

    player->duration = 0.25f;
    world.Frame(1 / 60.0f);
    EXPECT_FLOAT_EQ(animator.speed, 2);  // the 0.5 s flip clip plays twice as fast as written

    player->duration = 1;
    view->Flip({1, 1});
    EXPECT_TRUE(animator.GetBool("flipped"));
    EXPECT_FALSE(animator.GetBool("instant"));
    clock.Step(0.5f);  // half way
    // The share of the hop already done is kept when the duration changes, not the elapsed time.
    // Half is done here; 0.9 of 2 adds 0.45 and gives 0.95, and the last 0.2 adds 0.1 and passes
    // 1. Counting plain time would give only 1.6 of 2 and no landing. The speed follows as 0.5 / 2
    // = 0.25.
    player->duration = 2;
    world.Frame(1 / 60.0f);
    EXPECT_FLOAT_EQ(animator.speed, 0.25f);
    clock.Step(0.9f);  // 1.9 of 2
    EXPECT_EQ(Shown(), "hop 1");
    clock.Step(0.2f);
    EXPECT_EQ(Shown(), "handstand 0");
    EXPECT_TRUE(animator.GetBool("instant"));
    EXPECT_FALSE(animator.GetBool("left"));
    view->Flip({-1, 1});
    EXPECT_TRUE(animator.GetBool("left"));  // the cartwheel turns towards the hop's side
}

TEST_F(ViewWorld, ASecondHopLandsTheFirstAtOnce) {
    view->Flip({1, 1});
    clock.Step(0.1f);
    view->Flip({-1, 1});
    // The first landing ran already upright again and took the first stand model, then the second hop began.
    EXPECT_EQ(Shown(), "hop 0");
    // The second hop runs its full 0.5 from its own start; the 0.1 spent on the first does not
    // shorten it.
    clock.Step(0.5f);
    EXPECT_EQ(Shown(), "stand 1");
}

TEST_F(ViewWorld, AStateSetDuringAFlipIsShownByItsLanding) {
    // The flip ends upside down, where a handstand would win over the attack. Without handstands
    // the landing falls back to the upright sets, and the stored state becomes visible.
    view->handstandModels.clear();
    view->Flip({1, 1});
    // In mid hop the state is only stored: the hop model stays, and the landing reads it.
    view->SetState(State::Attacking, false, -1);
    EXPECT_EQ(Shown(), "hop 1");
    clock.Step(0.5f);
    EXPECT_EQ(Shown(), "attack 0");
    EXPECT_EQ(view->state, State::Standing);  // used up by the landing
}

TEST_F(ViewWorld, ARecentAttackMakesTheLandingAnAttackPose) {
    view->handstandModels.clear();
    GameObject& bandit = GameObject::Create("bandit");
    bandit.AddComponent<ViewHealth>();
    Collider& body = bandit.AddComponent<SphereCollider>();
    struct Case {
        const char* what;
        std::function<void()> attack;
    } cases[] = {
        {"a cut of its own", [&] { player->TriggerEntered(body); }},
        {"an attack made for the player", [&] { player->OnProxyAttack(); }},
    };
    for (const Case& c : cases) {
        // The first landing comes 0.5 after the attack and still counts as recent. Twelve frames
        // of 1/20 s and a second hop later the attack has been forgotten.
        c.attack();
        view->Flip({1, 1});
        clock.Step(0.5f);
        // Both cases use the same view, so the number of the model moves on between them. Only the
        // name of the set is compared.
        EXPECT_EQ(Shown().substr(0, 6), "attack") << c.what;
        for (int i = 0; i < 12; ++i) world.Frame(1 / 20.0f);  // 0.6 s later
        view->Flip({1, 1});
        clock.Step(0.5f);
        EXPECT_EQ(Shown().substr(0, 5), "stand") << c.what;
    }
}

TEST_F(ViewWorld, TheMapStateShowsOrHidesTheViewOnlyWhenAskedTo) {
    // The second flag says whether the view is to be touched at all, and the cases build on one
    // another. The view starts visible and is left so, is hidden when off the map, stays hidden
    // when the map state changes without the flag, and is shown again by the last case.
    struct Case {
        bool onMap;
        bool effectVisibility;
        bool shown;
    } cases[] = {{false, false, true}, {false, true, false}, {true, false, false}, {true, true, true}};
    for (const Case& c : cases) {
        player->SetMapState(c.onMap, c.effectVisibility);
        EXPECT_EQ(player->onMap(), c.onMap);
        EXPECT_EQ(view->gameObject().activeSelf(), c.shown)
            << "on the map " << c.onMap << ", visibility " << c.effectVisibility;
    }
}

TEST_F(ViewWorld, DeathFlingsTheModelAwayFromTheKillerAndTurnsTheViewToFaceIt) {
    GameObject& bandit = GameObject::Create("bandit");
    bandit.transform().SetPosition({0, 0, 3});
    HealthEffector& blade = bandit.AddComponent<ViewBlade>();
    GameObject* death = view->deathModel.get();

    hero->GetComponent<HasHealth>()->onKilled.Raise(&blade);
    EXPECT_TRUE(death->activeSelf());
    EXPECT_EQ(death->transform().parent(), nullptr);  // left behind in the world
    EXPECT_NEAR(view->transform().forward().z, 1, 1e-5f);
    clock.Step(4);  // the death lasts 4 without a life bar
    // The position is read before the next frame, because that frame destroys the model. The
    // killer stands at +z, so the model ends 0.5 away on the -z side and 0.25 up.
    Vec3 at = death->transform().position();
    EXPECT_NEAR(at.x, 0, 1e-5f);
    EXPECT_NEAR(at.y, 0.25f, 1e-5f);
    EXPECT_NEAR(at.z, -0.5f, 1e-5f);
    world.Frame(1 / 60.0f);
    EXPECT_FALSE(view->deathModel);  // destroyed when the move ended
}

TEST_F(ViewWorld, ADeathWithoutAKillerFollowsTheBurstsFacingFlattened) {
    GameObject& burst = GameObject::Create("burst", &view->transform());
    burst.transform().SetEulerAngles({-30, 90, 0});  // +x, pitched up
    view->deathParticles = &burst.AddComponent<VoxelParticles>();
    GameObject* death = view->deathModel.get();

    hero->GetComponent<HasHealth>()->onKilled.Raise(nullptr);
    clock.Step(4);
    Vec3 at = death->transform().position();
    // The facing is flattened and brought back to full length before it is scaled. A pitch of 30
    // degrees would otherwise leave 0.5 * cos 30, about 0.433, instead of 0.5.
    EXPECT_NEAR(at.x, 0.5f, 1e-4f);
    EXPECT_NEAR(at.z, 0, 1e-4f);
}

TEST_F(ViewWorld, TheDeathLastsAsLongAsThePlayersLifeBarRunsDry) {
    Lifebar& bar = GameObject::Create("life bar").AddComponent<Lifebar>();
    // The bar is switched off because only its depletion time is wanted here.
    bar.SetEnabled(false);
    bar.depletionDuration = 2.5f;
    player->SetLifebar(&bar);
    Ref<GameObject> death = view->deathModel;
    hero->GetComponent<HasHealth>()->onKilled.Raise(nullptr);
    clock.Step(2.4f);
    // This frame gives a removal the chance to take effect, so a model still alive at 2.4 of 2.5
    // has really not ended yet.
    world.Frame(1 / 60.0f);
    EXPECT_TRUE(death) << "still flying";
    clock.Step(0.1f);
    world.Frame(1 / 60.0f);
    EXPECT_FALSE(death) << "burst when the bar's time is up";
}

TEST_F(ViewWorld, ADeathInAHoleScreamsThroughThePitsMixerGroupThisOnce) {
    audio_test::FreshEngine();
    auto mixer = AudioMixer::Parse(
        "groups: [{name: Master}, {name: sources, parent: Master}, {name: voices, parent: Master}, {name: pit, "
        "parent: Master}]",
        "test mixer");
    mixer->Activate();
    auto made = GameObject::CreateDetached("source");
    AudioSource& source = made->AddComponent<AudioSource>();
    source.playOnAwake = false;
    // The source, the sound and the hole each name a different mixer group, so the group found on
    // the playing source tells which of the three decided.
    source.mixerGroup = "sources";
    world.AddRoot(std::move(made), world.templates());
    GameObject& library = GameObject::Create("sounds");
    library.SetActive(false);
    AudioSourcePool& pool = GameObject::Create("pool", &library.transform()).AddComponent<AudioSourcePool>();
    pool.prefabs.emplace_back(&source);
    pool.preCache = 2;
    SoundEffects& sounds = library.AddComponent<SoundEffects>();
    sounds.audioSourcePool = &pool;
    SoundEffects::SoundEffect scream;
    scream.name = "scream";
    scream.mixerGroup = "voices";
    scream.clips = {audio_test::Sine(440, 0.5)};
    sounds.sounds.push_back(scream);
    library.SetActive(true);
    view->deathSound = "scream";

    struct Case {
        const char* killer;
        bool hole;
        const char* heardThrough;
    } cases[] = {{"pit", true, "pit"}, {"blade", false, "voices"}};
    for (const Case& c : cases) {
        GameObject& killer = GameObject::Create(c.killer);
        HealthEffector& effector = killer.AddComponent<ViewBlade>();
        if (c.hole) killer.AddComponent<Hole>().mixerGroup = "pit";
        hero->GetComponent<HasHealth>()->onKilled.Raise(&effector);
        std::vector<AudioSource*> playing;
        pool.gameObject().GetComponentsInChildren<AudioSource>(playing);
        // The pool prepares two sources, but just the one playing the scream is found here; an
        // idle source does not count.
        ASSERT_EQ(playing.size(), 1u) << c.killer;
        EXPECT_EQ(playing[0]->mixerGroup, c.heardThrough) << c.killer;
        EXPECT_EQ(sounds.GetSoundEffect("scream")->mixerGroup, "voices") << c.killer << ": the record keeps its own";
        clock.Step(1);  // the scream ends and its source goes back
        world.Frame(1 / 60.0f);
    }
}

}  // namespace
