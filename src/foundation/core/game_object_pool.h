#pragma once
// A pool of plain scene objects made from templates, configured wholly in content. Instances made in advance (when
// the pool starts) wait deactivated under the pool's own object.

#include <optional>
#include <vector>

#include "foundation/core/pool.h"
#include "platform/scene/game_object.h"

class GameObjectPool : public Component {
public:
    static void Describe(Type<GameObjectPool>& type);

    std::vector<Ref<GameObject>> prefabs;
    int preCache = 0;

    int count() const { return pool_ ? pool_->count() : 0; }

    /// A new instance of a template chosen at random.
    virtual Ref<GameObject> NewGameObject();
    /// A waiting object (a random one, or the one released last), or a new one; activated when asked.
    virtual Ref<GameObject> Take(bool random, bool activate);
    virtual void Release(Ref<GameObject> go, bool deactivate);

    void Created() override;
    void Started() override;

private:
    std::optional<Pool<Ref<GameObject>>> pool_;
};
