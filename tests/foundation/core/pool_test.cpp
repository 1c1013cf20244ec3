/*
 * Checks pooling at three levels: a plain value pool, a component pool filled from a prefab, and
 * an object pool. Items move between the pool and the caller through Take and Release, and count()
 * tells how many are waiting inside. The prefab tests share one world and one template object, and
 * they set a pool's fields before activating it.
 */
#include <gtest/gtest.h>

#include <set>

#include "foundation/core/game_object_pool.h"
#include "foundation/core/prefab_pool.h"
#include "platform/scene/world.h"

namespace {

// The last item released is the first taken, so 1 then 2 come back as 2 then 1. Release also
// accepts values the factory did not make.
TEST(PoolTest, TakeReleaseAndOrder) {
    int made = 0;
    Pool<int> pool([&] { return 100 + made++; }, 0);
    EXPECT_EQ(pool.Take(false), 100) << "a new item from an empty pool";
    EXPECT_EQ(pool.count(), 0);
    pool.Release(1);
    pool.Release(2);
    EXPECT_EQ(pool.count(), 2);
    EXPECT_TRUE(pool.Contains(1));
    EXPECT_EQ(pool.Take(false), 2) << "the one released last";
    EXPECT_EQ(pool.Take(false), 1);
    EXPECT_THROW(Pool<int>(nullptr, 0), std::invalid_argument);

    // The counter is shared with the first pool and already stands at 1, so this factory yields 1
    // to 8; a repeated item would make insert return false.
    Pool<int> filled([&] { return made++; }, 8);
    std::set<int> taken;
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(taken.insert(filled.Take(true)).second) << "never twice";
    filled.Release(5);
    filled.Clear();
    EXPECT_EQ(filled.count(), 0);
}

class Marker : public Component {
public:
    static void Describe(Type<Marker>& type) { type.Base<Component>(); }
};

class MarkerPool : public PrefabPool<Marker> {
public:
    static void Describe(Type<MarkerPool>& type) { type.Base<PrefabPool<Marker>>(); }
};

class PrefabPools : public ::testing::Test {
protected:
    PrefabPools() {
        auto made = GameObject::CreateDetached("marker");
        templateMarker = &made->AddComponent<Marker>();
        // The world takes ownership here, so the marker's address has to be read before the move.
        world.AddRoot(std::move(made), world.templates());
    }
    MarkerPool& MakePool(int preCache, std::string path = {}) {
        GameObject& holder = GameObject::Create("pool");
        // The holder stays inactive while the fields are filled in, so that preparation on
        // activation sees the final preCache and prefabs.
        holder.SetActive(false);
        MarkerPool& pool = holder.AddComponent<MarkerPool>();
        pool.prefabs = {templateMarker};
        pool.preCache = preCache;
        pool.path = std::move(path);
        holder.SetActive(true);
        return pool;
    }

    World world;
    Marker* templateMarker = nullptr;
};

TEST_F(PrefabPools, PreparedInstancesWaitUnderThePoolAndReleaseAllGathersThem) {
    MarkerPool& pool = MakePool(3, "   ");
    EXPECT_EQ(pool.count(), 3);
    EXPECT_EQ(pool.prefabs.size(), 1u) << "a blank path loads nothing";
    ASSERT_EQ(pool.transform().childCount(), 3u);
    EXPECT_FALSE(pool.transform().GetChild(0).gameObject().activeSelf());
    EXPECT_EQ(pool.transform().GetChild(0).gameObject().name, "marker(Clone)");

    pool.ReleaseAll();
    EXPECT_EQ(pool.count(), 3) << "all were pooled already";
    Ref<Marker> taken = pool.Take(false, true);
    EXPECT_TRUE(taken->gameObject().activeSelf());
    EXPECT_EQ(pool.count(), 2);
    // The taken marker is still a child of the pool, which is how it is found again: 3 - 1 = 2,
    // then back to 3.
    pool.ReleaseAll();
    EXPECT_EQ(pool.count(), 3);
    EXPECT_FALSE(taken->gameObject().activeSelf()) << "a taken child still under the pool is pooled again";

    MarkerPool& empty = MakePool(0);
    EXPECT_EQ(empty.count(), 0);
    EXPECT_EQ(empty.transform().childCount(), 0u);
    Ref<Marker> fresh = empty.Take(true, true);
    EXPECT_TRUE(fresh);
    empty.Release(fresh, true);
    EXPECT_EQ(empty.count(), 1);
}

TEST_F(PrefabPools, AnObjectPoolPreparesWhenItStarts) {
    GameObject& holder = GameObject::Create("objects");
    holder.SetActive(false);
    auto& pool = holder.AddComponent<GameObjectPool>();
    pool.prefabs = {&templateMarker->gameObject()};
    pool.preCache = 2;
    holder.SetActive(true);
    EXPECT_EQ(pool.count(), 0);
    EXPECT_TRUE(pool.Take(false, false)) << "a new object before the pool has started";
    // Activation left the count at 0; the first frame fills the pool to preCache, and the object
    // taken earlier is not counted.
    world.Frame(0.01f);
    EXPECT_EQ(pool.count(), 2);
    Ref<GameObject> one = pool.Take(true, true);
    EXPECT_TRUE(one->activeSelf());
    pool.Release(one, true);
    EXPECT_FALSE(one->activeSelf());
}

}  // namespace
