/*
 * Checks how damage travels from a HealthEffector through HasHealth to Killable, and in which
 * order the hooks along that path are raised. The tests build a victim and an effector, then call
 * TriggerEntered, Effect, EffectHealth or Kill directly instead of waiting for a physics contact.
 * Handlers write to a shared journal or to locals, and the assertions compare these records with
 * the resulting health, killed flag and scene objects. Frames run where a piece has to start, a
 * facing has to be remembered or an object has to be removed first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/game_board.h"
#include "platform/physics/collider.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"
#include "platform/storage/log_capture.h"
#include "run/health/has_health.h"
#include "run/health/has_health_piece.h"
#include "run/health/health_effector.h"
#include "run/health/killable.h"
#include "run/player/player.h"
#include "run_kit.h"

namespace {

// Points at the running fixture's log, so that NotingPiece and lambdas without a capture can write
// to it. It is null outside a Health test, and Note then drops its entry.
std::vector<std::string>* journal = nullptr;

void Note(const std::string& entry) {
    if (journal) journal->push_back(entry);
}

/// A health piece that writes down what it hears of its own health.
class NotingPiece : public HasHealthPiece {
public:
    static void Describe(Type<NotingPiece>& type) { type.Base<HasHealthPiece>(); }

protected:
    void OnHealthEffected(HealthEffector*, int amount) override { Note("piece health " + std::to_string(amount)); }
    void OnKilled(HealthEffector*) override { Note("piece killed"); }
};

class Health : public RunWorld {
protected:
    Health() { journal = &log; }
    // Runs before log is destroyed and before RunWorld is torn down, so a kill raised during the
    // teardown is not written to a dead vector.
    ~Health() override { journal = nullptr; }

    /// A victim with health, a collider and a piece on cell (0, 2).
    HasHealth& Victim(int maxHealth, bool withPiece = true) {
        GameObject& object = GameObject::Create("victim");
        // Kept inactive while it is put together: the object goes live with its place, maxHealth
        // and piece already set, so nothing starts on a half-built victim.
        object.SetActive(false);
        object.transform().SetPosition({0, 0, 2});
        object.AddComponent<BoxCollider>();
        auto& health = object.AddComponent<HasHealth>();
        health.maxHealth = maxHealth;
        if (withPiece) object.AddComponent<NotingPiece>();
        object.SetActive(true);
        return health;
    }
    HealthEffector& Effector(int amount) {
        // The name matters: tests look the object up by it and expect it in the journal.
        auto& effector = GameObject::Create("blade").AddComponent<HealthEffector>();
        effector.healthEffect = amount;
        return effector;
    }
    std::vector<std::string> log;
};

// The blade asks for -5 but the victim has 2, so the health veto already hears -2: clamping comes
// before it. The piece hears of a change and of a kill before the component's own handlers do, and
// the effector's events follow once the kill has been announced.
TEST_F(Health, ALethalContactRaisesEverythingInItsOrder) {
    HasHealth& victim = Victim(2);
    Frames(1);  // the piece starts and finds its cell
    HealthEffector& blade = Effector(-5);
    blade.beforeEffect.Add(nullptr, [](Collider*) {
        Note("effector veto");
        return true;
    });
    victim.beforeHealthEffected.Add(nullptr, [](HealthEffector*, int change) {
        Note("health veto " + std::to_string(change));
        return true;
    });
    victim.onHealthEffected.Add(nullptr, [](HealthEffector*, int) { Note("health"); });
    victim.onKilled.Add(nullptr, [](HealthEffector*) { Note("killed"); });
    Killable::onAnyKilled.Add(&victim, [](Killable*, HealthEffector* killer) {
        Note(killer ? "any killed by " + killer->gameObject().name : "any killed");
    });
    blade.onKill.Add(nullptr, [](Killable*) { Note("effector kill"); });
    blade.onEffect.Add(nullptr, [](HasHealth*) { Note("effector effect"); });
    blade.onEffectOrKill.Add(nullptr, [](HasHealth* target) { Note(target ? "effect or kill" : "kill only"); });

    blade.TriggerEntered(*victim.GetComponent<Collider>());
    EXPECT_EQ(log, (std::vector<std::string>{"effector veto", "health veto -2", "piece health -2", "health",
                                             "piece killed", "killed", "any killed by blade", "effector kill",
                                             "effector effect", "effect or kill"}));
    EXPECT_EQ(victim.health(), 0);
    EXPECT_TRUE(victim.killed);
    EXPECT_TRUE(board->cellOverrides.contains(board->AsZeroIndex({0, 2}))) << "the dead piece's cell is empty";

    // Emptied so that a new entry can only come from the second kill. The victim still exists
    // here, as its removal waits for the frame.
    log.clear();
    victim.Kill(&blade, true);
    EXPECT_TRUE(log.empty()) << "a second kill does nothing";
    Frames(1);
    EXPECT_EQ(GameObject::Find("victim"), nullptr) << "a delay of 0 removes it at the end of the frame";
}

TEST_F(Health, ChangesAreClampedAndReachingZeroKills) {
    struct Case {
        int maxHealth, startHealth, amount;
        bool autoKill;
        int change, health;
        bool killed;
    };
    // The fields up to autoKill are set up, the last three are expected. The change is what
    // remains after clamping to 0..maxHealth: from 1 of 3, +5 gives +2. With a maximum of 0, +3
    // changes nothing, yet the victim is killed because its health is at zero.
    const Case cases[] = {
        {2, 2, -5, true, -2, 0, true}, {3, 3, 1, true, 0, 3, false},    {3, 1, 5, true, 2, 3, false},
        {0, 0, 3, true, 0, 0, true},   {1, 1, -1, false, -1, 0, false},
    };
    for (const Case& c : cases) {
        HasHealth& victim = Victim(c.maxHealth, false);
        victim.autoKill = c.autoKill;
        victim.SetHealth(c.startHealth);
        // No case yields 99, so an event that was not raised cannot pass for a change of 0.
        int heard = 99;
        victim.onHealthEffected.Add(nullptr, [&](HealthEffector*, int change) { heard = change; });
        EXPECT_EQ(victim.EffectHealth(c.amount, nullptr), c.change) << c.maxHealth << " " << c.amount;
        EXPECT_EQ(heard, c.change) << "raised also for a change of 0";
        EXPECT_EQ(victim.health(), c.health);
        EXPECT_EQ(victim.killed, c.killed);
        Destroy(victim.gameObject());
        Frames(1);
    }
}

// A refused change raises no onHealthEffected, yet onEffect and onEffectOrKill still come once
// each. Effector handlers therefore cannot take them as proof of lost health.
TEST_F(Health, AVetoOrADisabledHealthRefusesButTheEffectorStillReports) {
    HasHealth& victim = Victim(3, false);
    HealthEffector& blade = Effector(-1);
    blade.destroyOnEffect = true;
    int effects = 0, either = 0, changes = 0;
    blade.onEffect.Add(nullptr, [&](HasHealth*) { ++effects; });
    blade.onEffectOrKill.Add(nullptr, [&](HasHealth*) { ++either; });
    victim.onHealthEffected.Add(nullptr, [&](HealthEffector*, int) { ++changes; });
    victim.beforeHealthEffected.Add(nullptr, [](HealthEffector*, int) { return false; });
    blade.Effect(victim, -1);
    EXPECT_EQ(victim.health(), 3);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(effects, 1);
    EXPECT_EQ(either, 1);
    Frames(1);
    EXPECT_EQ(GameObject::Find("blade"), nullptr) << "destroys itself after a refused change too";

    HasHealth& other = Victim(3, false);
    other.SetEnabled(false);
    EXPECT_EQ(other.EffectHealth(-2, nullptr), 0);
    EXPECT_EQ(other.health(), 3);
}

// The first contact takes health from 1 to 0, the second finds 0 already. Both raise onKill while
// killed stays false, so the event does not depend on that flag.
TEST_F(Health, AtZeroWithoutAutoKillEveryContactReportsAKill) {
    HasHealth& victim = Victim(1, false);
    victim.autoKill = false;
    HealthEffector& blade = Effector(-1);
    int kills = 0;
    blade.onKill.Add(nullptr, [&](Killable*) { ++kills; });
    blade.TriggerEntered(*victim.GetComponent<Collider>());
    blade.TriggerEntered(*victim.GetComponent<Collider>());
    EXPECT_EQ(kills, 2);
    EXPECT_FALSE(victim.killed);
}

TEST_F(Health, AKillableWithoutHealthDiesOutrightAndKeepsAGivenDirection) {
    GameObject& object = GameObject::Create("coin");
    object.AddComponent<BoxCollider>();
    auto& coin = object.AddComponent<Killable>();
    coin.destroyAfterTime = -1;
    HealthEffector& blade = Effector(-1);
    // Keeps one entry per call, so a single false shows both that the event came once and that it
    // carried a null target.
    std::vector<bool> carried;
    blade.onEffectOrKill.Add(nullptr, [&](HasHealth* target) { carried.push_back(target != nullptr); });
    blade.TriggerEntered(*object.GetComponent<Collider>());
    EXPECT_TRUE(coin.killed);
    EXPECT_EQ(carried, (std::vector<bool>{false}));
    Frames(2);
    EXPECT_NE(GameObject::Find("coin"), nullptr) << "a negative delay keeps the object";

    auto& rock = GameObject::Create("rock").AddComponent<Killable>();
    rock.killedDirection = {1, 0, 0};
    rock.Kill(nullptr, false);
    EXPECT_EQ(rock.killedDirection, (Vec3{1, 0, 0}));
    blade.SetEnabled(false);
    auto& other = GameObject::Create("other").AddComponent<Killable>();
    other.gameObject().AddComponent<BoxCollider>();
    blade.TriggerEntered(*other.GetComponent<Collider>());
    EXPECT_FALSE(other.killed) << "a disabled effector ignores contacts";
}

// The blade sits on the player, so the direction comes from the player's remembered facing. After
// one step the turn towards (1, 1) is the latest facing and straight ahead, (0, 0, 1), the one
// before; the victim gets the earlier one.
TEST_F(Health, APlayersKillPointsWhereItFacedOnePhysicsStepBefore) {
    MakePlayer();
    auto& blade = player->gameObject().AddComponent<HealthEffector>();
    player->SetMoveRotation({1, 1});
    world.Frame(World::kPhysicsStep);  // the new facing is the latest, the old one the previous
    HasHealth& victim = Victim(1, false);
    blade.Effect(victim, -1);
    EXPECT_NEAR(victim.killedDirection.x, 0, 1e-5);
    EXPECT_NEAR(victim.killedDirection.z, 1, 1e-5);
    EXPECT_EQ(Killable::GetKillerDirection(Effector(-1)), (Vec3{0, 0, 1})) << "another killer: its forward axis";
}

TEST_F(Health, APieceWithoutHealthSaysSo) {
    // Created before the piece, so the error is caught whether it is logged when the component is
    // added or at the first hasHealth() call.
    LogCapture capture;
    GameObject& object = GameObject::Create("broken");
    auto& piece = object.AddComponent<NotingPiece>();
    EXPECT_EQ(piece.hasHealth(), nullptr);
    EXPECT_TRUE(capture.Has(LogKind::Error, {"broken is a HasHealthPiece but does not have a HasHealth component"}));
    piece.Kill(nullptr);  // nothing to kill
}

}  // namespace
