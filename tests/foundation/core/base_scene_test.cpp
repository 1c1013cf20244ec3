/*
 * Loads two scenes from YAML held in memory and checks what BaseScene does as each one starts. The
 * first load makes the app and singletons objects from their prefabs, upgrades the save and
 * announces the scene; the second finds both objects alive and just announces. The fixture's hooks
 * count those calls and note whether the manager was registered at the time, while the default
 * clock's count shows which tweens survived the change. A separate test covers the static record
 * of current and previous scene.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "foundation/clock/stepper.h"
#include "foundation/core/base_scene.h"
#include "foundation/core/dont_destroy_on_load.h"
#include "foundation/core/singleton.h"
#include "foundation/tween/tween_component.h"
#include "foundation/tween/x_game_object_tween.h"
#include "platform/scene/content.h"
#include "platform/scene/world.h"

/// A global manager of the singletons object; outside the unnamed namespace, so that content can name it.
class SceneStartRegistry : public Singleton<SceneStartRegistry> {
public:
    static void Describe(Type<SceneStartRegistry>& type) { type.Base<Singleton<SceneStartRegistry>>(); }
};

namespace {

class SceneStarts : public ::testing::Test {
protected:
    void SetUp() override {
        // These are the five component types that the documents below refer to by name.
        TypeOf<BaseScene>();
        // The word class is needed because a function of the same name exists too, called further
        // down, and it would otherwise hide the type.
        TypeOf<class DontDestroyOnLoad>();
        TypeOf<Stepper>();
        TypeOf<SceneStartRegistry>();
        TypeOf<LumoTween::MoveBy>();
        docs["templates/app.yaml"] = "components: {DontDestroyOnLoad: {}}\n";
        // The tag is what makes this object's Stepper the default one, which the scenes' tweens
        // then join.
        docs["templates/singletons.yaml"] = R"(
tag: default stepper
components: {DontDestroyOnLoad: {}, Stepper: {}, SceneStartRegistry: {}}
)";
        // Both scenes share this text, so each has its own mover. A duration of 100 keeps a mover
        // running for the whole test, so a drop in the clock's count can only come from removal,
        // not from a tween that finished.
        const char* scene = R"(
objects:
  mover: {components: {"LumoTween::MoveBy": {byAmount: [1, 0, 0], duration: 100}}}
  controller: {components: {BaseScene: {appPrefab: templates/app, singletonsPrefab: templates/singletons}}}
)";
        docs["scenes/first.yaml"] = scene;
        docs["scenes/second.yaml"] = scene;
        // Paths without a document give nullopt. The keys show how names are resolved: scene
        // "first" is read from scenes/first.yaml, and prefab templates/app from
        // templates/app.yaml.
        Content::SetReader([this](const std::string& path) -> std::optional<std::string> {
            if (auto it = docs.find(path); it != docs.end()) return it->second;
            return std::nullopt;
        });
        Content::Install(world);
        awakeHandler = BaseScene::onAwake.Add(nullptr, [this] {
            ++awakes;
            managerAtAwake = SceneStartRegistry::instanceExists();
        });
        BaseScene::upgradeSave = [this] {
            ++upgrades;
            managerAtUpgrade = SceneStartRegistry::instanceExists();
        };
    }
    void TearDown() override {
        // The event, the upgrade hook and the reader are all static and capture this, so each is
        // detached before the fixture goes.
        BaseScene::onAwake.Remove(awakeHandler);
        BaseScene::upgradeSave = {};
        Content::SetReader({});
    }

    World world;
    std::map<std::string, std::string> docs;
    uint64_t awakeHandler = 0;
    int awakes = 0, upgrades = 0;
    bool managerAtAwake = false, managerAtUpgrade = false;
};

TEST_F(SceneStarts, GlobalObjectsAreMadeOnceAndTheOldScenesTweensEndWithIt) {
    world.LoadScene("first");
    world.Frame(0.01f);
    ASSERT_TRUE(BaseScene::app);
    ASSERT_TRUE(BaseScene::singletons);
    EXPECT_EQ(BaseScene::singletons->scene(), &world.persistentScene());
    EXPECT_TRUE(managerAtAwake) << "the managers registered before the scene was announced";
    EXPECT_EQ(awakes, 1);
    EXPECT_EQ(upgrades, 1);
    EXPECT_TRUE(managerAtUpgrade) << "the save is upgraded once the managers are there";
    Stepper* clock = Stepper::defaultStepper();
    ASSERT_NE(clock, nullptr);
    EXPECT_EQ(clock->count(), 1) << "the first scene's mover";

    // Something of the game that asks to outlive the scene.
    GameObject& keeper = GameObject::Create("keeper");
    DontDestroyOnLoad(keeper);
    LumoTween::TweenPtr lasting = LumoTween::XGameObjectTween::moveTo(keeper, {0, 1, 0}, 100);
    // The object and its tween are kept separately: the call above saves keeper from the load, and
    // this flag saves the tween from being taken off the clock.
    lasting->SetDontRemoveOnLoad(true);
    EXPECT_EQ(clock->count(), 2);

    // Copies taken before the load, to compare with the static references afterwards.
    Ref<GameObject> app = BaseScene::app, singletons = BaseScene::singletons;
    world.LoadScene("second");
    world.Frame(0.01f);
    EXPECT_EQ(awakes, 2);
    EXPECT_EQ(upgrades, 1) << "only a step that made the singletons object upgrades the save";
    EXPECT_EQ(BaseScene::app, app) << "alive, so not made again";
    EXPECT_EQ(BaseScene::singletons, singletons);
    // From 2, the old mover leaves and the new one joins: 2 - 1 + 1 = 2. The position checks below
    // confirm that these are the right two.
    EXPECT_EQ(clock->count(), 2) << "the old mover is gone; the lasting tween and the new scene's mover stay";
    // One more frame lets the clock step the new mover. At 0.01 s out of 100 the movement is tiny,
    // so the checks ask merely for more than 0.
    world.Frame(0.01f);
    EXPECT_GT(keeper.transform().localPosition().y, 0);
    EXPECT_GT(GameObject::Find("mover")->transform().localPosition().x, 0) << "the new scene's tween runs";
}

// Setting a scene shifts the record even when the scene is unchanged: after Main, Shop, Shop the
// previous scene is Shop, not Main.
TEST(SceneRecord, TheCurrentSceneMovesToThePrevious) {
    BaseScene::SetCurrentScene(BaseScene::Scene::Main);
    BaseScene::SetCurrentScene(BaseScene::Scene::Shop);
    EXPECT_EQ(BaseScene::previousScene(), BaseScene::Scene::Main);
    BaseScene::SetCurrentScene(BaseScene::Scene::Shop);
    EXPECT_EQ(BaseScene::previousScene(), BaseScene::Scene::Shop);
    EXPECT_EQ(BaseScene::currentScene(), BaseScene::Scene::Shop);
    // The record is static and would otherwise carry Shop into later tests.
    BaseScene::SetCurrentScene(BaseScene::Scene::Splash);
}

}  // namespace
