/*
 * Checks the gremlins and panda cubs that items send out beside the player. The fixture puts bare
 * prefabs among the world's templates, and the tests use an item, let time pass and look at what
 * came out: gremlins by searching the scene's roots, cubs through the static queue of PandaCub.
 * That queue is shared by all cubs, holds two at most in these tests and must not outlive its
 * world. The cub tests that hop lay out a board first, since a cub follows the player from cell to
 * cell.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <vector>

#include "platform/scene/content.h"
#include "platform/scene/scene.h"
#include "run/projectiles/projectile.h"
#include "run/specials/specials_kit.h"
#include "run/summons/gremlin.h"
#include "run/summons/gremlin_throw_item.h"
#include "run/summons/gremlins_item.h"
#include "run/summons/panda_cub.h"
#include "run/summons/panda_cub_item.h"

namespace {

// Keeps one prefab per summon for the tests to hand to their items. Both are made detached and
// live under the templates, apart from the active scene that Gremlins() searches.
class Summons : public SpecialsWorld {
protected:
    Summons() {
        auto made = GameObject::CreateDetached("gremlin");
        gremlinPrefab = &made->AddComponent<Gremlin>();
        world.AddRoot(std::move(made), world.templates());
        auto cub = GameObject::CreateDetached("cub");
        cubPrefab = &cub->AddComponent<PandaCub>();
        cubPrefab->moveDuration = 0.1f;
        // Equal bounds leave the cooldown nothing to vary, so the cub's timing does not change
        // from run to run.
        cubPrefab->minCooldown = 1;
        cubPrefab->maxCooldown = 1;
        world.AddRoot(std::move(cub), world.templates());
    }
    std::vector<Gremlin*> Gremlins() {
        std::vector<Gremlin*> out;
        // Copies are told from the prefab by the "(Clone)" in their name. The list is a snapshot
        // of raw pointers: take it again after time has passed, as a gremlin goes once its run is
        // over.
        for (const auto& root : world.activeScene().roots())
            if (root->name == "gremlin(Clone)")
                if (Gremlin* g = root->GetComponent<Gremlin>()) out.push_back(g);
        return out;
    }
    // The seconds given are the cub's own time; the item's duration stays at 30 whatever the cub
    // gets.
    PandaCubItem& MakeCubItem(float seconds) {
        PandaCubItem& item = GameObject::Create("cub item").AddComponent<PandaCubItem>();
        item.duration = 30;
        item.pandaDuration = seconds;
        item.pandaCubPrefab = cubPrefab;
        return item;
    }
    /// The cubs in the queue, oldest first.
    std::vector<PandaCub*> Queue() {
        std::vector<PandaCub*> out;
        for (const Ref<PandaCub>& cub : PandaCub::activeCubs()) out.push_back(cub.get());
        return out;
    }
    Gremlin* gremlinPrefab = nullptr;
    PandaCub* cubPrefab = nullptr;
};

TEST_F(Summons, AGremlinWaveLeavesFromEveryLaneAndRunsItsDistance) {
    MakeHero();
    GremlinsItem& wave = GameObject::Create("wave").AddComponent<GremlinsItem>();
    wave.gremlinPrefab = gremlinPrefab;
    wave.gremlinCooldown = 1;
    wave.distance = 5;
    wave.Use(player);
    std::vector<Gremlin*> sent = Gremlins();
    ASSERT_EQ(sent.size(), 1u) << "the first leaves at once";
    EXPECT_NEAR(sent[0]->transform().position().x, -1, 1e-4f) << "from the leftmost lane";
    EXPECT_EQ(sent[0]->distance, (Vec3{0, 0, 15})) << "5 x 3 units straight up the board";
    Seconds(1.05f);
    EXPECT_EQ(Gremlins().size(), 3u) << "the others after their own waits of up to a second";

    // The gremlin is destroyed at the end of its run, and a Ref then turns false where the raw
    // pointer would dangle.
    Ref<Gremlin> first(*sent[0]);
    const float speed = first->speed();
    EXPECT_NEAR(first->transform().position().z, first->distanceTravelled.z, 1e-3f) << "straight up its lane";
    // Stops 0.3 seconds short of the end, where the gremlin should be 0.3 x speed before 15. The
    // half second after that carries it 0.2 seconds past the end.
    Seconds((15 - first->distanceTravelled.z) / speed - 0.3f);
    ASSERT_TRUE(first) << "still running";
    EXPECT_NEAR(first->transform().position().z, 15 - 0.3f * speed, 0.3f);
    Seconds(0.5f);
    EXPECT_FALSE(first) << "gone once it has run its 15 units";
}

TEST_F(Summons, AGremlinBagStoppedInFlightStillLetsItsGremlinsOut) {
    MakeHero();
    GameObject& object = GameObject::Create("bag");
    // Inactive while it is put together, so the bag does not start before its prefab and distances
    // are set.
    object.SetActive(false);
    object.AddComponent<Projectile>().distance = {0, 0, 3};
    object.GetComponent<Projectile>()->duration = 1;
    GremlinThrowItem& bag = object.AddComponent<GremlinThrowItem>();
    bag.gremlinPrefab = gremlinPrefab;
    bag.gremlinDistances = {{-1, 0, 10}, {0, 0, 12}, {1, 0, 10}};
    object.SetActive(true);
    bag.Use(player);
    Seconds(0.5f);
    Destroy(object);
    Frames(1);
    EXPECT_EQ(Gremlins().size(), 3u);
}

TEST_F(Summons, CubsTakeTheSideLanesAndAThirdTakesOverTheOldest) {
    MakeHero();
    PandaCubItem& item = MakeCubItem(30);
    player->UseItem(&item, false);
    std::vector<PandaCub*> q = Queue();
    ASSERT_EQ(q.size(), 1u);
    EXPECT_EQ(q[0]->primaryLane(), 1) << "the first cub takes lane 1";
    // Reset sends out another cub: the queue grows from one to two here, and the next call brings
    // the third.
    item.Reset();
    q = Queue();
    ASSERT_EQ(q.size(), 2u);
    EXPECT_EQ(q[1]->primaryLane(), -1) << "the second the other side";
    // Kept aside because q is filled anew after the third cub arrives and no longer holds this
    // one.
    PandaCub* oldest = q[0];
    item.Reset();
    q = Queue();
    ASSERT_EQ(q.size(), 2u);
    EXPECT_TRUE(oldest->finished) << "a third cub finishes the oldest";
    EXPECT_EQ(q[1]->primaryLane(), 1) << "and takes its lane";

    PandaCub* left = q[0];
    PandaCub* newest = q[1];
    // Finishes the cub at the back on purpose. Had Finish simply dropped the front of the queue,
    // the size would still be one and only the check on the remaining cub would tell.
    newest->Finish();
    ASSERT_EQ(Queue().size(), 1u);
    EXPECT_EQ(Queue()[0], left) << "a cub that finishes takes itself out, not the oldest";
}

TEST_F(Summons, TheQueueHoldsNothingFromAnEarlierRun) {
    {
        // This world ends with the block while the static queue lives on. The count of one inside
        // shows that there was a cub to forget, so the empty queue afterwards means something.
        World earlier;
        PhysicsScene::Install(earlier);
        MakeDefaultClock();
        auto cub = GameObject::CreateDetached("cub");
        PandaCub& prefab = cub->AddComponent<PandaCub>();
        earlier.AddRoot(std::move(cub), earlier.templates());
        PandaCub& made = Content::Instantiate(prefab);
        PandaCub::Enlist(made);
        EXPECT_EQ(PandaCub::activeCubs().size(), 1u);
    }
    EXPECT_TRUE(PandaCub::activeCubs().empty());
}

TEST_F(Summons, ACubHopsBesideThePlayerInItsLaneThenFallsBehind) {
    Lay({});
    MakeHero();
    PandaCubItem& item = MakeCubItem(3);
    player->UseItem(&item, false);
    Frames(2);
    PandaCub* cub = Queue().at(0);
    Ref<PandaCub> ref(*cub);
    for (int hop = 0; hop < 4; ++hop) {
        player->Move({0, 1});
        Seconds(0.4f);
        EXPECT_EQ(cub->index.x, 1) << "its own lane, hop " << hop;
        EXPECT_EQ(cub->index.y, player->index.y) << "beside the player, hop " << hop;
    }
    player->Move({1, 1});  // into the cub's lane: it steps aside
    Seconds(0.4f);
    EXPECT_EQ(cub->index.x, 0);
    EXPECT_EQ(cub->index.y, player->index.y);

    Seconds(2);
    EXPECT_TRUE(cub->finished) << "its time is up";
    // The row is kept so that the drift can be seen by itself. Three hops from level put the
    // player exactly three rows ahead, so being more than three behind also takes a cub that moves
    // back.
    const int stopped = cub->index.y;
    for (int hop = 0; hop < 3; ++hop) {
        player->Move({0, 1});
        Seconds(0.4f);
    }
    Seconds(2);
    EXPECT_LT(cub->index.y, stopped) << "it drifts back";
    EXPECT_LT(cub->index.y, player->index.y - 3) << "and is left behind";
}

TEST_F(Summons, ACubLeapsOverAHoleAndStopsAtAnObstacle) {
    // The hole lies in lane 1, the first cub's lane. On the second hop the player reaches row 2
    // while the cub leaps to row 3, one ahead, which is why it sits out the third.
    Lay({{{1, 2}, Cell::Type::Hole}});
    MakeHero();
    PandaCubItem& item = MakeCubItem(30);
    player->UseItem(&item, false);
    Frames(2);
    PandaCub* cub = Queue().at(0);
    player->Move({0, 1});
    Seconds(0.4f);
    player->Move({0, 1});
    Seconds(0.4f);
    EXPECT_EQ(cub->index, (Index2{1, 3})) << "over the hole to the next cell";
    Block({1, 4});
    player->Move({0, 1});  // the cub waits for the player to draw level
    Seconds(0.4f);
    EXPECT_FALSE(cub->finished);
    // No time passes before the checks: the block in row 4 ends the following within the move
    // itself.
    player->Move({0, 1});  // and then meets the block
    EXPECT_TRUE(cub->finished) << "an obstacle ends its following";
    EXPECT_EQ(cub->index, (Index2{1, 3})) << "it did not hop into it";
}

}  // namespace
