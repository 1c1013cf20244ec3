/*
 * Loads two templates from the source assets, the run's controllers and the tutorial overlay, and
 * checks that what they hold works with the code. The fixture describes the component types,
 * installs the interface and animation systems and sets a folder reader and a sprite loader; the
 * tests then instantiate a template and run frames before they look at it. The second test plays
 * the tutorial through on the template's own animator, where TutorialRun uses one built by hand.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "foundation/sound/sound_effect_player.h"
#include "platform/animation/animation_system.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/scene/content.h"
#include "platform/ui/interface_drawing.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_texture.h"
#include "run/describe_types.h"
#include "run/input/generic_input.h"
#include "run/input/player_controller_ai.h"
#include "run/input/player_controller_keys.h"
#include "run/input/player_controller_swipe.h"
#include "run/input/player_controller_tap.h"
#include "run/input/tutorial.h"
#include "run/input_kit.h"
#include "screens/localisation/localizers.h"

namespace {

class RunContent : public InputWorld {
protected:
    RunContent() {
        TypeOf<Animator>();
        TypeOf<SphereCollider>();
        // The tutorial's GO! and its sounds.
        TypeOf<TextLocalizer>();
        TypeOf<SoundEffectPlayer>();
        Interface::Install();
        AnimationSystem::Install(world);
        Run::DescribeTypes();
        Content::SetReader(Content::FolderReader(QM_SOURCE_ASSETS));
        // The run interface's pictures are drawn apart; the names are agreed, so any other name is a fault.
        Codec<std::shared_ptr<UiSprite>>::SetLoader([](std::string_view name) -> std::shared_ptr<UiSprite> {
            // Built once, at the first call. std::less<> lets contains() take the string_view as
            // it is, without making a std::string for the lookup.
            static const std::set<std::string, std::less<>> agreed{"sprites/run/tutorial_hand",
                                                                   "sprites/run/tutorial_arrow_left",
                                                                   "sprites/run/tutorial_arrow_right",
                                                                   "sprites/run/keycap",
                                                                   "sprites/ui/rounded",
                                                                   "sprites/ui/circle",
                                                                   "sprites/ui/shuriken"};
            if (!agreed.contains(name)) return nullptr;
            auto sprite = std::make_shared<UiSprite>();
            sprite->name = std::string(name);
            return sprite;
        });
    }
    ~RunContent() override {
        // Reader and loader are static settings that would outlast this world: a later test would
        // otherwise get the bare sprites made above, which carry a name and nothing else.
        Codec<std::shared_ptr<UiSprite>>::SetLoader({});
        Content::SetReader(nullptr);
    }
};

TEST_F(RunContent, TheRunHasTapKeysAndGamepadOnAndSwipeAndAutomaticOff) {
    GameObject& controllers = Content::Instantiate(Content::Template("templates/run/controllers"));
    Frame();
    // Looks for the base class, so one lambda serves five different controllers. With none found
    // the expectation fails and the result is false, so found[0] is not read from an empty vector.
    auto on = [&](const char* child) {
        std::vector<PlayerController*> found;
        controllers.transform().Find(child)->gameObject().GetComponents(found);
        EXPECT_EQ(found.size(), 1u) << child;
        return !found.empty() && found[0]->enabled();
    };
    EXPECT_TRUE(on("tap"));
    EXPECT_TRUE(on("keys"));
    EXPECT_TRUE(on("gamepad"));
    EXPECT_FALSE(on("swipe"));
    EXPECT_FALSE(on("automatic"));
    const auto* keys = controllers.transform().Find("keys")->gameObject().GetComponent<PlayerControllerKeys>();
    EXPECT_EQ(keys->weaponKey, Key::Space);
    EXPECT_EQ(keys->specialKey, Key::R);
    EXPECT_NE(GenericInput::instance(), nullptr) << "the swipe gestures have their hub";
}

TEST_F(RunContent, TheTutorialOverlayRunsItsScriptToTheEnd) {
    GameObject& overlay = Content::Instantiate(Content::Template("templates/run/tutorial"));
    Tutorial& tutorial = *overlay.GetComponent<Tutorial>();
    int completed = 0;
    tutorial.onComplete.Add(nullptr, [&] { ++completed; });
    auto& keys = GameObject::Create("keys").AddComponent<PlayerControllerKeys>();
    Frame();
    tutorial.Initialize(player, {&keys});
    // The animator needs frames to come to the state of the new step; a hop offered before that is
    // refused, as the table in TutorialRun shows.
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(tutorial.animator->currentStateName(), "hop_right");
    tutorial.Move({1, 1});
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(tutorial.animator->currentStateName(), "hop_left");
    tutorial.Move({-1, 1});
    // The third hop is refused in "hop_right", so these frames must bring the animator to that
    // hop's own state first.
    for (int i = 0; i < 3; ++i) Frame();
    tutorial.Move({1, 1});
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(tutorial.animator->currentStateName(), "backflip");
    // Answering yes moves the script on from the weapon step, so this call is part of the run and
    // not just a check. The 150 frames after it are 2.5 s, in which the tutorial completes by
    // itself.
    EXPECT_TRUE(tutorial.CanUseItem(*weapon));
    for (int i = 0; i < 150; ++i) Frame();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(keys.controllable(), player);
    EXPECT_EQ(GameObject::Find("tutorial"), nullptr) << "the overlay removes itself";
}

}  // namespace
