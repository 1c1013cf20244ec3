#pragma once
// The base of the one scene controller of every scene. Its shared start-up step runs before any other component of
// the scene is created: it makes the application object and the singletons object (which carries the global
// managers) from their templates when none is alive, runs the one-time upgrade of older saves right after making the
// singletons object, then raises `onAwake`, on which the default clock drops the old
// scene's tweens and timers. The controller's own Created runs after every other component's, so it can wire them.
// It also keeps the record of the current and the previous scene.

#include <functional>
#include <span>
#include <string_view>
#include <utility>

#include "platform/core/event.h"
#include "platform/scene/codec.h"
#include "platform/scene/game_object.h"

class BaseScene : public Component {
public:
    /// The scenes in build order: the values are the build indices, and the next scene is the next value.
    enum class Scene { Splash = 0, CharacterSelect = 1, Main = 2, Shop = 3, LevelEditor = 4 };

    static void Describe(Type<BaseScene>& type);

    /// Template of the application object; may be absent.
    Ref<GameObject> appPrefab;
    /// Template of the singletons object, which carries the global managers; may be absent.
    Ref<GameObject> singletonsPrefab;

    /// The objects last made by a start-up step; empty before, or once they have gone.
    static Ref<GameObject> app;
    static Ref<GameObject> singletons;

    /// Raised at the end of every start-up step.
    static Event<> onAwake;
    /// The upgrade of older saves, run only by a start-up step that has just made the singletons object. The keeper of
    /// the saved game installs it when the game starts (asking for the save creates the keeper, which reads the saved
    /// game); while none is installed there is nothing to upgrade.
    static inline std::function<void()> upgradeSave;

    static Scene currentScene() { return current_; }
    /// Moves the old value to previousScene, then stores the new one.
    static void SetCurrentScene(Scene scene);
    static Scene previousScene() { return previous_; }

    bool controlsScene() const final { return true; }
    /// A run is being played in this scene, so that losing the focus pauses it; the run scene says when.
    virtual bool running() const { return false; }
    /// The shared start-up step.
    void SceneWaking() final;

private:
    static Scene current_;
    static Scene previous_;
};

template <>
struct EnumNames<BaseScene::Scene> {
    static constexpr std::pair<std::string_view, BaseScene::Scene> list[] = {
        {"Splash", BaseScene::Scene::Splash},
        {"CharacterSelect", BaseScene::Scene::CharacterSelect},
        {"Main", BaseScene::Scene::Main},
        {"Shop", BaseScene::Scene::Shop},
        {"LevelEditor", BaseScene::Scene::LevelEditor}};
    static constexpr std::span<const std::pair<std::string_view, BaseScene::Scene>> values{list};
};
