#include "autoplay.h"

#include <algorithm>
#include <cmath>

#include "board/cell.h"
#include "board/game_board.h"
#include "board/pieces/rhythm_trap.h"
#include "driver.h"
#include "foundation/clock/stepper.h"
#include "foundation/sound/beat_list.h"
#include "foundation/sound/rhythm_player.h"
#include "foundation/sound/simple_beat.h"
#include "platform/input/input.h"
#include "run/health/has_health.h"
#include "run/hud/charge_bar.h"
#include "run/hud/lifebar.h"
#include "run/items/inventory.h"
#include "run/items/item.h"
#include "run/items/item_slot.h"
#include "run/player/player.h"

namespace {

/// How much a player wants to land on a cell of this kind; below zero hurts or kills.
float Worth(const Cell* cell, bool lowOnLife) {
    if (!cell) return 0;
    switch (cell->type) {
        case Cell::Type::Enemy:
        case Cell::Type::DebuffEnemy:
        case Cell::Type::HexerEnemy:
        case Cell::Type::ProjectileEnemy:
            return lowOnLife ? 4.0f : 2.0f;
        case Cell::Type::ShieldEnemy:
            return lowOnLife ? 2.0f : 1.0f;
        case Cell::Type::Heal:
            return lowOnLife ? 5.0f : 1.5f;
        case Cell::Type::Coin:
        case Cell::Type::Pickup:
            return 1.0f;
        case Cell::Type::Chest:
            return 2.5f;
        case Cell::Type::Trap:
        case Cell::Type::Hole:
            return -20.0f;
        case Cell::Type::RhythmTrap:
            return -8.0f;
        case Cell::Type::StickyTrap:
        case Cell::Type::ChaserTrap:
            return -5.0f;
        case Cell::Type::Slope:
        case Cell::Type::EmptyTarget:
            return 0;
    }
    return 0;
}

bool IsEnemy(const Cell* cell) {
    if (!cell) return false;
    switch (cell->type) {
        case Cell::Type::Enemy:
        case Cell::Type::ShieldEnemy:
        case Cell::Type::DebuffEnemy:
        case Cell::Type::HexerEnemy:
        case Cell::Type::ProjectileEnemy:
            return true;
        default:
            return false;
    }
}

/// Where the rhythm traps' beat stands and how fast it goes, so that a trap's pattern tells when it is up.
struct BeatClock {
    bool known = false;
    double position = 0;  // beats since the pattern began again
    double beatsPerSecond = 0;

    static BeatClock Now() {
        BeatClock clock;
        auto* list = dynamic_cast<RhythmPlayerBeatList*>(RhythmToggle::beatList());
        if (!list || list->allBeats().empty() || !list->rhythmPlayer()) return clock;
        clock.beatsPerSecond = list->rhythmPlayer()->beatsPerSecond;
        clock.position = list->firstBeat().currentBeat;
        clock.known = clock.beatsPerSecond > 0;
        return clock;
    }

    /// Whether the pattern is up at any moment from `from` to `to` seconds from now.
    bool UpWithin(const std::vector<bool>& pattern, double from, double to) const {
        if (!known || pattern.empty()) return true;
        const int steps = static_cast<int>(pattern.size());
        const int first = static_cast<int>(std::floor(position + from * beatsPerSecond));
        const int last = static_cast<int>(std::floor(position + to * beatsPerSecond));
        for (int step = first; step <= last; ++step)
            if (pattern[static_cast<size_t>(((step % steps) + steps) % steps)]) return true;
        return false;
    }
};

class Planner {
public:
    /// A rhythm trap counts as safe on the hop about to be made when its pattern stays down from the take-off until
    /// the hop after it: the first hop lands `firstLanding` seconds from now and the hero stands there `stay`
    /// seconds; deeper hops are too far ahead to tell and count as the trap's worst.
    Planner(const GameBoard& board, bool lowOnLife, BeatClock beats, double firstLanding, double stay)
        : board_(board), lowOnLife_(lowOnLife), beats_(beats), firstLanding_(firstLanding), stay_(stay) {}

    float WorthAt(int column, int row, int hop) const {
        const Cell* cell = At(column, row);
        if (hop == 0)
            if (auto* rhythm = dynamic_cast<const RhythmTrapCell*>(cell))
                return beats_.UpWithin(rhythm->onBeats, 0, firstLanding_ + StayOn(row)) ? -20.0f : 0.0f;
        return Worth(cell, lowOnLife_);
    }

    /// The column a hop sideways lands in: the board's edges wrap.
    int Step(int column, int side) const {
        int half = board_.halfWidth();
        int next = column + side;
        if (next > half) return -half;
        if (next < -half) return half;
        return next;
    }

    const Cell* At(int column, int row) const {
        if (row < 0) return nullptr;
        Index2 zero = board_.AsZeroIndex({column, row});
        return board_.At(zero.x, zero.y);
    }

    /// The best worth of a path of `depth` hops from (column, row), each hop valued less than the one before.
    float Best(int column, int row, int depth) const {
        if (depth == 0) return 0;
        float best = -1e9f;
        for (int side : {-1, 1}) {
            int next = Step(column, side);
            float worth = WorthAt(next, row + 1, 4 - depth) + 0.6f * Best(next, row + 1, depth - 1);
            best = std::max(best, worth);
        }
        return best;
    }

    /// -1 for the left hop, +1 for the right; a tie keeps the side taken last time, which reads as a steady hand.
    int Choose(int column, int row, int lastSide) const {
        float left = WorthAt(Step(column, -1), row + 1, 0) + 0.6f * Best(Step(column, -1), row + 1, 3);
        float right = WorthAt(Step(column, 1), row + 1, 0) + 0.6f * Best(Step(column, 1), row + 1, 3);
        if (std::abs(left - right) < 1e-4f) return lastSide;
        return left > right ? -1 : 1;
    }

    /// Whether the cell is a rhythm trap that is up at some moment of the next hop and the stay after it; false when
    /// the beat cannot be read.
    bool RhythmUpAhead(int column, int row) const {
        auto* rhythm = dynamic_cast<const RhythmTrapCell*>(At(column, row));
        return beats_.known && rhythm && beats_.UpWithin(rhythm->onBeats, 0, firstLanding_ + StayOn(row));
    }

    /// How long the hero stands on traps once he lands on row `row`: one hop's wait, and one more for every row
    /// after it that is rhythm traps from edge to edge, which he must cross before he can step off them.
    double StayOn(int row) const {
        int rows = 1;
        for (int next = row + 1; next < row + 8 && AllRhythm(next); ++next) ++rows;
        return stay_ * rows;
    }

    bool AllRhythm(int row) const {
        for (int column = -board_.halfWidth(); column <= board_.halfWidth(); ++column)
            if (!dynamic_cast<const RhythmTrapCell*>(At(column, row))) return false;
        return true;
    }

    bool EnemyAhead(int column, int row, int rows) const {
        for (int r = row + 1; r <= row + rows; ++r)
            if (IsEnemy(At(column, r))) return true;
        return false;
    }

private:
    const GameBoard& board_;
    bool lowOnLife_;
    BeatClock beats_;
    double firstLanding_;
    double stay_;
};

void Press(Key key) {
    Input::QueueKey(key, true);
    Input::QueueKey(key, false);
}

bool SlotReady(Player& player, ItemSlot* slot) {
    return slot && slot->canBeUsed() && slot->itemPrefab() && player.CanUseItem(*slot->itemPrefab());
}

bool ChargesFull(const Player& player) {
    const ChargeBar* bar = player.chargeBar();
    return bar && bar->HasCharges(3);
}

Player* LivePlayer() {
    auto* player = dynamic_cast<Player*>(Piece::player());
    if (!player || !player->enabled()) return nullptr;
    if (HasHealth* health = player->hasHealth(); health && health->killed) return nullptr;
    return player;
}

}  // namespace

AutoplayResult Autoplay(Driver& driver, double hopsPerSecond, double seconds) {
    AutoplayResult result;
    if (hopsPerSecond <= 0) return result;
    const double interval = 1.0 / hopsPerSecond;
    const double frame = driver.frameSeconds();
    double untilHop = 0;
    int lastSide = 1;
    bool everPlayed = false;
    while (result.seconds < seconds) {
        Player* player = LivePlayer();
        GameBoard* board = Piece::board();
        if (!player) {
            if (everPlayed) {
                result.died = true;
                break;
            }
        } else {
            everPlayed = true;
            result.distance = player->distance();
            result.points = player->points;
            untilHop -= frame;
            if (untilHop <= 0 && board) {
                untilHop += interval;
                Lifebar* lifebar = player->lifebar();
                const Stepper* clock = Stepper::defaultStepper();
                const double hop = clock ? clock->StepperTimeToSeconds(player->duration) : player->duration;
                Planner planner(*board, lifebar && lifebar->progress() < 0.45f, BeatClock::Now(), hop, interval);
                // A hop over an edge ends beyond it until the edge sends the hero round, so plan from where he
                // will stand then.
                Index2 at = player->moveEnd();
                const int half = board->halfWidth();
                if (at.x > half) at.x -= 2 * half + 1;
                if (at.x < -half) at.x += 2 * half + 1;
                Inventory* inventory = player->inventory.get();
                if (inventory && SlotReady(*player, inventory->specialSlot()) && planner.EnemyAhead(at.x, at.y, 3)) {
                    Press(Key::R);
                } else if (inventory && SlotReady(*player, inventory->weaponSlot()) && ChargesFull(*player) &&
                           planner.EnemyAhead(at.x, at.y, 3)) {
                    // A throw is a backflip, a row lost: worth it only with charges to spare and a target in line.
                    Press(Key::Space);
                } else {
                    const int side = planner.Choose(at.x, at.y, lastSide);
                    if (planner.RhythmUpAhead(planner.Step(at.x, side), at.y + 1) &&
                        !planner.RhythmUpAhead(at.x, at.y)) {
                        // Both ways lead onto raised spikes, and the hero stands safe: wait a frame for the beat.
                        untilHop = 0;
                    } else {
                        lastSide = side;
                        Press(lastSide < 0 ? Key::F : Key::J);
                    }
                }
            }
        }
        driver.Frames(1);
        result.seconds += frame;
    }
    return result;
}
