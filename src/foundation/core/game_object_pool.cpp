/*
 * Creation sets up the pool with NewGameObject as its factory, and the start fills it with
 * deactivated instances. Take and Release then pass objects through it, switching them on and off
 * as asked. Creation must come first, since the other steps use the pool unchecked.
 */
#include "foundation/core/game_object_pool.h"

#include <stdexcept>

#include "platform/core/random.h"
#include "platform/scene/content.h"
#include "platform/scene/type.h"

void GameObjectPool::Describe(Type<GameObjectPool>& type) {
    type.Base<Component>()
        .Field("prefabs", &GameObjectPool::prefabs)
        .Field("preCache", &GameObjectPool::preCache)
        .Property("count", &GameObjectPool::count);
}

Ref<GameObject> GameObjectPool::NewGameObject() {
    if (prefabs.empty()) throw std::logic_error(gameObject().path() + ": an object pool has no templates");
    // The upper bound is exclusive, so the size itself is never drawn.
    const GameObject& original = *prefabs[static_cast<size_t>(Random::Range(0, static_cast<int>(prefabs.size())))];
    return Ref<GameObject>(&Content::Instantiate(original));
}

void GameObjectPool::Created() {
    // Calling through this lets an override of NewGameObject supply the objects.
    pool_.emplace([this] { return NewGameObject(); }, 0);
}

void GameObjectPool::Started() {
    for (int i = 0; i < preCache; ++i) {
        Ref<GameObject> made = NewGameObject();
        made->transform().SetParent(&transform(), true);
        Release(made, true);
    }
}

Ref<GameObject> GameObjectPool::Take(bool random, bool activate) {
    Ref<GameObject> item;
    // Empty references are dropped until a set one comes, so the activation below needs no check.
    do item = pool_->Take(random);
    while (!item);
    if (activate) item->SetActive(true);
    return item;
}

void GameObjectPool::Release(Ref<GameObject> go, bool deactivate) {
    if (deactivate && go) go->SetActive(false);
    pool_->Release(go);
}
