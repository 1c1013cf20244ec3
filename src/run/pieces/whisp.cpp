/*
 * Drives a wisp from waiting to fleeing, and spawns new ones ahead of the player. Frame watches
 * the distance and calls Run once, which starts a looping delay; each time that fires, Move sends
 * the wisp one row on and recalculates its index on landing. The next cell is derived from that
 * index, so a hop must be complete before another is chosen. The generator listens to the player's
 * move starts and rolls for a spawn on forward hops.
 */
#include "run/pieces/whisp.h"

#include "board/game_board.h"
#include "foundation/clock/lifetime.h"
#include "foundation/core/x_particle_system.h"
#include "foundation/tween/x_game_object_tween.h"
#include "platform/core/random.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/content.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/type.h"
#include "run/health/killable.h"
#include "run/pieces/move_effectors.h"
#include "run/player/player.h"

void Whisp::Describe(Type<Whisp>& type) {
    type.Base<Piece>()
        .Field("moveDuration", &Whisp::moveDuration)
        .Field("runTriggerDistance", &Whisp::runTriggerDistance)
        .Field("moveWaitCurve", &Whisp::moveWaitCurve)
        .Field("moveEase", &Whisp::moveEase)
        .Field("trailParticles", &Whisp::trailParticles)
        .Field("deathParticles", &Whisp::deathParticles)
        .Property("running", [](const Whisp& w) { return w.running; });
}

// Both outer lanes lead back to the middle: 1 goes to 0, and -1 goes to -1 + 1 = 0. From the
// middle, a draw of 0.7 gives 1, while 0.3 or exactly 0.5 gives -1.
int Whisp::NextColumn(int column, float draw) {
    if (column == 0) return draw > 0.5f ? 1 : -1;
    return column == 1 ? 0 : column + 1;
}

// A wisp can end by being killed or by running out of lifetime, so the particles are released from
// either event.
void Whisp::Created() {
    if (auto* killable = gameObject().GetComponent<Killable>()) killable->onKilled.Add(this, &Whisp::OnKilled);
    if (auto* lifetime = gameObject().GetComponent<Lifetime>())
        lifetime->beforeDeath.Add(this, std::function<void()>([this] { ReleaseParticles(); }));
}

void Whisp::ReleaseParticles() {
    for (Ref<ParticleSystem>* effect : {&trailParticles, &deathParticles})
        if (ParticleSystem* system = effect->get()) XParticleSystem::Release(*system, true);
}

void Whisp::Frame() {
    Piece* hero = Piece::player();
    if (running || !hero) return;
    // With the default distance of 3, a wisp on row 10 starts once the player reaches row 7. The
    // difference is signed, so a wisp the player has already passed starts as well.
    if (index.y - hero->index.y <= runTriggerDistance) Run();
}

void Whisp::Run() {
    running = true;
    if (auto* lifetime = gameObject().GetComponent<Lifetime>()) lifetime->SetEnabled(true);
    // The callback holds a Ref instead of a bare pointer, so a firing after the wisp is gone does
    // nothing.
    moveDelay = LumoTween::Delay::Make(
        moveWaitCurve,
        [ref = Ref<Whisp>(this)] {
            if (Whisp* self = ref.get()) self->Move();
        },
        LumoTween::LoopType::Loop, -1);
}

void Whisp::Move() {
    // A wait shorter than moveDuration leaves the last hop still in flight. It is finished first
    // because NextCell counts from index, which is updated at a hop's end; a stale index would
    // give the row already being hopped to.
    if (move && move->isRunning()) move->Finish();
    const GameBoard* shared = board();
    if (!shared) return;
    const Vec3 to = shared->GetCellPosition(NextCell(Random::Value()), false);
    move = LumoTween::XGameObjectTween::moveTo(gameObject(), to, moveDuration,
                                               EaseFunctions::getEaseForSelection(moveEase), [ref = Ref<Whisp>(this)] {
                                                   if (Whisp* self = ref.get()) self->CalculateIndex();
                                               });
}

void Whisp::Destroyed() {
    running = false;
    if (moveDelay) moveDelay->Stop(false);
    if (move) move->Stop(false);
}

void WhispGenerator::Describe(Type<WhispGenerator>& type) {
    type.Base<Component>()
        .Field("probabilityPerMove", &WhispGenerator::probabilityPerMove)
        .Field("rowsAhead", &WhispGenerator::rowsAhead)
        .Field("prefab", &WhispGenerator::prefab)
        .Field("startCellTypes", &WhispGenerator::startCellTypes)
        .Action("SpawnWhisp", &WhispGenerator::SpawnWhisp);
}

void WhispGenerator::Frame() {
    // The run hands its player over after the scene has started, so the subscription follows it.
    Player* player = RunPlayer();
    // Comparing with the remembered player keeps the handler from being added again every frame.
    if (!player || subscribed_.get() == player) return;
    player->onMoveStart.Add(this, &WhispGenerator::OnMoveStart);
    subscribed_ = player;
}

void WhispGenerator::Destroyed() {
    if (auto* player = dynamic_cast<Player*>(subscribed_.get()))
        player->onMoveStart.Remove(this, &WhispGenerator::OnMoveStart);
}

void WhispGenerator::OnMoveStart(Index2 delta) {
    // Sideways and backward hops fail the first test and use up no random draw.
    if (delta.y > 0 && Random::Value() <= probabilityPerMove) Spawn();
}

Whisp* WhispGenerator::Spawn() {
    Piece* hero = Piece::player();
    GameBoard* shared = Piece::board();
    const Whisp* original = prefab.get();
    if (!hero || !shared || !original) return nullptr;
    // With the player on row 12 and rowsAhead at 8, the search starts at row 20.
    const Index2 cell =
        shared->FindNextCellType(startCellTypes, hero->index.y + rowsAhead, nullptr, true, GameBoard::MAX_FIND_ROWS);
    GameObject& copy =
        Content::Instantiate(original->gameObject(), shared->GetCellPosition(cell, false), Quat(1, 0, 0, 0), nullptr);
    return copy.GetComponent<Whisp>();
}
