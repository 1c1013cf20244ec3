/*
 * Keeps the scene record and the two global objects in static state, so a later scene's start-up
 * step finds them alive and makes only what has gone.
 */
#include "foundation/core/base_scene.h"

#include "platform/scene/content.h"
#include "platform/scene/type.h"

Ref<GameObject> BaseScene::app;
Ref<GameObject> BaseScene::singletons;
Event<> BaseScene::onAwake;
BaseScene::Scene BaseScene::current_ = BaseScene::Scene::Splash;
BaseScene::Scene BaseScene::previous_ = BaseScene::Scene::Splash;

void BaseScene::Describe(Type<BaseScene>& type) {
    type.Base<Component>()
        .Field("appPrefab", &BaseScene::appPrefab)
        .Field("singletonsPrefab", &BaseScene::singletonsPrefab);
}

void BaseScene::SetCurrentScene(Scene scene) {
    // Saved before the overwrite; setting the same scene twice makes both values equal.
    previous_ = current_;
    current_ = scene;
}

void BaseScene::SceneWaking() {
    if (appPrefab && !app) app = &Content::Instantiate(*appPrefab);
    if (singletonsPrefab && !singletons) {
        singletons = &Content::Instantiate(*singletonsPrefab);
        if (upgradeSave) upgradeSave();
    }
    onAwake.Raise();
}
