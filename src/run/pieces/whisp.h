#pragma once
// The will-o'-wisps of the forest: harmless lights that wait on the board until the player comes within a few rows,
// then flee one row forward at a time, zigzagging across the three lanes until their lifetime runs out. The
// generator sends one ahead of the player now and then as the player hops forward.

#include <vector>

#include "board/cell.h"
#include "board/piece.h"
#include "foundation/tween/delay.h"
#include "foundation/tween/ease_functions.h"
#include "platform/animation/curve.h"
#include "platform/core/ref.h"

class HealthEffector;
class ParticleSystem;

class Whisp : public Piece {
public:
    static void Describe(Type<Whisp>& type);

    /// One hop, in default-clock time.
    float moveDuration = 0.4f;
    /// Rows ahead of the player within which it starts to flee.
    int runTriggerDistance = 3;
    /// The wait between hops: the curve's value at a uniform random point of 0..1.
    Curve moveWaitCurve = Curve::Constant(0.5f);
    EaseSelection moveEase = EaseSelection::EaseOutSine;
    Ref<ParticleSystem> trailParticles;
    Ref<ParticleSystem> deathParticles;

    bool running = false;
    std::shared_ptr<LumoTween::Delay> moveDelay;
    LumoTween::TweenPtr move;

    /// The column of the next hop: from the middle lane either side by the draw (in 0..1), from the right lane to the
    /// middle, from anywhere else to the right.
    static int NextColumn(int column, float draw);
    /// Own index plus one row, in the lane NextColumn picks.
    Index2 NextCell(float draw) const { return {NextColumn(index.x, draw), index.y + 1}; }

    /// Starts fleeing: the lifetime runs and the hops begin.
    void Run();
    void Move();

    void Created() override;
    void Frame() override;
    void Destroyed() override;

private:
    void ReleaseParticles();
    void OnKilled(HealthEffector*) { ReleaseParticles(); }
};

class WhispGenerator : public Component {
public:
    static void Describe(Type<WhispGenerator>& type);

    /// Chance of a new wisp at each forward hop.
    float probabilityPerMove = 0.1f;
    /// Rows past the player from which a free cell is searched.
    int rowsAhead = 8;
    Ref<Whisp> prefab;
    /// Cells a wisp may land on besides empty ones.
    std::vector<Cell::Type> startCellTypes;

    /// Places a new wisp on the first empty or start-type cell from rowsAhead past the player; null without a board
    /// and a player.
    Whisp* Spawn();
    /// Spawn, for bindings and scripts.
    void SpawnWhisp() { Spawn(); }

    void Frame() override;
    void Destroyed() override;

private:
    void OnMoveStart(Index2 delta);
    Ref<Piece> subscribed_;
};
