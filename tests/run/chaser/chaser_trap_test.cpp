/*
 * Tests a grave that lets out a ghost once its gravestone is gone and the player is off its cell.
 * The fixture supplies templates for a hostile and a friendly ghost; the tests move the player,
 * break the gravestone, run frames and count the tagged copies that have risen. A ghost amulet
 * changes the outcome: with its first level nothing rises, and with its second a friend flies out
 * without waiting for the player to leave. When its work is done the trap component goes, while
 * its object stays.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include <glm/geometric.hpp>

#include "run/buffs/kinds/rule_buffs.h"
#include "run/chaser/chaser.h"
#include "run/chaser/chaser_trap.h"
#include "run/health/killable.h"
#include "run/projectiles/projectile.h"
#include "run/run_kit.h"

namespace {

/// Ghost and friendly ghost templates, a player at the start and traps made on demand, each with a gravestone.
class ChaserTraps : public RunWorld {
protected:
    ChaserTraps() {
        MakePlayer();

        // The templates stay active, as the content's do, so that their copies start active; a chaser without a
        // target only flies straight on.
        GameObject& ghostTemplate = GameObject::Create("ghost template");
        ghostTemplate.SetTag("ghost");
        ghostPrefab = &ghostTemplate.AddComponent<Chaser>();
        ghostPrefab->speed = 1;
        GameObject& friendTemplate = GameObject::Create("friendly ghost template");
        friendTemplate.SetTag("friendly ghost");
        friendPrefab = &friendTemplate.AddComponent<Projectile>();
        friendPrefab->distance = {0, 0, 6};
        friendPrefab->duration = 2;
    }

    ChaserTrap& MakeTrap(Index2 cell) {
        GameObject& object = GameObject::Create("trap");
        // Kept inactive while it is filled in, so the trap wakes with its templates and gravestone
        // set. The frame at the end lets it run once with the stone still standing.
        object.SetActive(false);
        object.transform().SetPosition(board->GetCellPosition(cell, true));
        ChaserTrap& made = object.AddComponent<ChaserTrap>();
        made.ghostPrefab = ghostPrefab;
        made.friendlyGhostPrefab = friendPrefab;
        made.gravestone = &GameObject::Create("gravestone", &object.transform()).AddComponent<Killable>();
        object.SetActive(true);
        Frames(1);
        return made;
    }
    // Sets the position outright, without a hop, so a trap has to go by where the player stands.
    void StandOn(Index2 cell) { player->transform().SetPosition(board->GetCellPosition(cell, true)); }
    /// One frame carries the removal out, the next finds the gravestone gone.
    void BreakGravestone(ChaserTrap& trap) {
        // The trap must still exist and hold a gravestone, as both are followed here.
        Destroy(trap.gravestone->gameObject());
        Frames(2);
    }
    // The level is set before the player takes the buff. The amulet is returned so that a test can
    // end it with Complete.
    GhostAmulet& Wear(bool second) {
        auto& amulet = GameObject::Create("amulet").AddComponent<GhostAmulet>();
        amulet.lvl2 = second;
        player->UseBuff(&amulet);
        return amulet;
    }
    /// The copies that carry a tag, the templates left out.
    std::vector<GameObject*> Risen(std::string_view tag) const {
        // The templates are active and carry the same tags, so the search finds them too; they are
        // told apart by address.
        std::vector<GameObject*> found;
        for (GameObject* object : world.FindAllWithTag(tag))
            if (object != &ghostPrefab->gameObject() && object != &friendPrefab->gameObject()) found.push_back(object);
        return found;
    }

    Chaser* ghostPrefab = nullptr;
    Projectile* friendPrefab = nullptr;
};

TEST_F(ChaserTraps, TheGhostRisesOnlyOnceTheGravestoneIsGoneAndThePlayerHasLeftTheCell) {
    const Index2 cell{0, 2};
    ChaserTrap& trap = MakeTrap(cell);
    // The trap removes itself when it is done, so its end is read through a Ref.
    Ref<ChaserTrap> ref(trap);
    // Here the player is off the cell and the stone stands; below, the stone is gone and the
    // player is on the cell. Either condition is thus seen to hold the ghost back by itself.
    Frames(10);
    EXPECT_FALSE(trap.didSpawn) << "the gravestone still stands";

    StandOn(cell);
    BreakGravestone(trap);
    Frames(10);
    EXPECT_FALSE(trap.didSpawn) << "the player still stands on the grave";

    StandOn({1, 3});
    Frames(1);
    // The ghost is out after one frame; a second is run before the trap is expected to be gone.
    EXPECT_EQ(Risen("ghost").size(), 1u) << "the ghost rises once the player has left";
    Frames(1);
    EXPECT_FALSE(ref) << "the trap's work is done";
    EXPECT_NE(GameObject::Find("trap"), nullptr) << "its object stays";

    // One ghost, at the trap, facing the player (height included) and chasing it.
    const std::vector<GameObject*> ghosts = Risen("ghost");
    ASSERT_EQ(ghosts.size(), 1u);
    Chaser* ghost = ghosts[0]->GetComponent<Chaser>();
    EXPECT_EQ(ghost->target(), &player->gameObject());
    const Vec3 toPlayer = glm::normalize(player->transform().position() - board->GetCellPosition(cell, true));
    // A dot product of 0.98 allows the facing to be about 11 degrees off, which leaves room for
    // what the ghost has flown since it rose.
    EXPECT_GT(glm::dot(ghost->transform().forward(), toPlayer), 0.98f);
    Frames(60);
    EXPECT_EQ(Risen("ghost").size(), 1u) << "a trap spawns once";
}

TEST_F(ChaserTraps, ATrapWithoutAGravestoneWaitsOnlyForThePlayerToLeave) {
    const Index2 cell{-1, 4};
    ChaserTrap& trap = MakeTrap(cell);
    Destroy(trap.gravestone->gameObject());
    // Clears the field too, so this is a trap that has no gravestone, not one whose stone was
    // broken.
    trap.gravestone = nullptr;
    StandOn(cell);
    Frames(5);
    EXPECT_FALSE(trap.didSpawn);
    StandOn({0, 5});
    Frames(1);
    EXPECT_EQ(Risen("ghost").size(), 1u) << "the ghost rises once the player has left";
}

TEST_F(ChaserTraps, TheAmuletsFirstLevelRaisesNothingAndItsSecondAFriendAtOnce) {
    struct Case {
        bool second;
        int row;
    };
    // The cases use different rows, as a trap's object stays behind. The first level goes first,
    // so no friend from an earlier case can get into the counts.
    for (const Case c : {Case{false, 2}, Case{true, 6}}) {
        SCOPED_TRACE(c.second ? "second level" : "first level");
        GhostAmulet& amulet = Wear(c.second);
        ChaserTrap& trap = MakeTrap({0, c.row});
        Ref<ChaserTrap> ref(trap);
        // Taken while the trap exists: the component is gone by the time the friend's source is
        // compared, but its object is not.
        GameObject* trapObject = &trap.gameObject();
        StandOn({0, c.row});
        BreakGravestone(trap);
        // The trap is done (and gone) once it has let its ghost out.
        EXPECT_EQ(Risen("friendly ghost").size(), c.second ? 1u : 0u)
            << "only a friend flies out while the player stands on the grave";
        // At the second level the trap may already be gone here, so its field is read for the
        // first level alone.
        if (!c.second) {
            EXPECT_FALSE(trap.didSpawn);
        }
        StandOn({1, c.row + 1});
        Frames(1);
        EXPECT_FALSE(ref) << "either way the trap is done";
        EXPECT_TRUE(Risen("ghost").empty()) << "no hostile ghost for an amulet's wearer";
        const std::vector<GameObject*> friends = Risen("friendly ghost");
        ASSERT_EQ(friends.size(), c.second ? 1u : 0u);
        if (c.second) {
            const Projectile* flight = friends[0]->GetComponent<Projectile>();
            // A copy alone is not enough: the friend has to be in flight, with the trap's object
            // as its source.
            EXPECT_TRUE(flight->fired());
            EXPECT_EQ(flight->source(), trapObject);
        }
        // Ends this case's amulet and runs a frame, so that the next case starts without it.
        amulet.Complete();
        Frames(1);
    }
}

TEST_F(ChaserTraps, TheAmuletsLevelIsReadFromTheAmuletItself) {
    // 0 stands for no amulet in force and 1 for the first level.
    EXPECT_EQ(GhostAmuletLevel(*player), 0);
    // The amulet finished here is of the second level, and the level must fall straight to 0.
    Wear(true).Complete();
    Frames(1);
    EXPECT_EQ(GhostAmuletLevel(*player), 0) << "a finished amulet spares no one";
    Wear(false);
    EXPECT_EQ(GhostAmuletLevel(*player), 1);
}

}  // namespace
