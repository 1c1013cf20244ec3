/*
 * Moves a follower along the board by hops. Each move goes through Hop, which chooses the landing
 * cell, starts a tween and resets the idle cooldown; the tween's end calls Land, which makes the
 * new cell the cub's index. Hops are asked for by the player's move event, by PhysicsStep once the
 * cooldown has run out, and by Started for the entrance. Finish flips one flag that makes the move
 * event do nothing and turns idle hops into hops down the board. The queue of following cubs is
 * static, so it is shared by all cubs and by the item that makes them.
 */
#include "run/summons/panda_cub.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "board/game_board.h"
#include "board/pieces/board_markers.h"
#include "board/voxel/voxel_model.h"
#include "foundation/clock/stepper.h"
#include "foundation/tween/x_game_object_tween.h"
#include "platform/animation/animator.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/asset_store.h"
#include "platform/render/texture.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"
#include "run/health/has_health.h"
#include "run/player/player.h"
#include "run/specials/special_support.h"

void PandaCub::Describe(Type<PandaCub>& type) {
    type.Base<Piece>()
        .Field("moveDuration", &PandaCub::moveDuration)
        .Field("idleModel", &PandaCub::idleModel)
        .Field("jumpModel", &PandaCub::jumpModel)
        .Field("animator", &PandaCub::animator)
        .Field("clipLength", &PandaCub::clipLength)
        .Field("minCooldown", &PandaCub::minCooldown)
        .Field("maxCooldown", &PandaCub::maxCooldown)
        .Field("view", &PandaCub::view)
        .Field("viewOffsetZ", &PandaCub::viewOffsetZ)
        .Field("finished", &PandaCub::finished)
        .Property("primaryLane", &PandaCub::primaryLane, &PandaCub::SetPrimaryLane)
        .Action("Finish", &PandaCub::Finish);
}

// Every call first drops references whose cub is gone, so a caller may use the entries it gets
// without a null test. The list outlives a world because it is static. Another call can erase
// entries, so don't hold an iterator across one.
std::deque<Ref<PandaCub>>& PandaCub::activeCubs() {
    static std::deque<Ref<PandaCub>> cubs;
    // Cubs of a world that has gone (an earlier run) are no one's.
    std::erase_if(cubs, [](const Ref<PandaCub>& cub) { return !cub.get(); });
    return cubs;
}

void PandaCub::Enlist(PandaCub& cub) { activeCubs().emplace_back(&cub); }

void PandaCub::SetSkin(std::shared_ptr<Texture> texture) {
    if (!texture) return;
    // The skin's name is the picture's, without its folder ("models/heroes/panda/red": red).
    const std::string name = texture->name.substr(texture->name.rfind('/') + 1);
    // A name ending in a slash leaves nothing to look up. One without a slash is taken whole,
    // since npos + 1 wraps to 0.
    if (name.empty()) return;
    for (const Ref<GameObject>& model : {idleModel, jumpModel}) {
        VoxelModel* voxels = model.get() ? model.get()->GetComponent<VoxelModel>() : nullptr;
        if (voxels && AssetStore<Texture>::Find(voxels->model + "/" + name)) voxels->SetSkin(name);
    }
}

// While a player is bound, the columns -1, 0 and 1 form a ring: 2 comes round to -1 and -2 to 1.
// Without a player the column is returned as it is.
int PandaCub::Wrap(int column) const {
    if (!player_) return column;
    if (column >= 2) return -1;
    if (column <= -2) return 1;
    return column;
}

void PandaCub::Started() {
    Piece::Started();
    auto* user = dynamic_cast<Player*>(Piece::player());
    player_ = user;
    if (!user) return;
    user->onMoveStart.Add(this, &PandaCub::OnPlayerMoveStart);
    if (HasHealth* health = user->gameObject().GetComponent<HasHealth>())
        health->onKilled.Add(this, &PandaCub::OnPlayerKilled);
    // The cub enters from the row behind the cell the player is heading for, in its own lane
    // unless the player takes that one, then in the middle. With lane 1 and the player's move
    // ending at (1, 7), it starts at (0, 6) and hops to (0, 7).
    Index2 beside = user->moveEnd();
    beside.x = Wrap(beside.x);
    const Index2 start{beside.x == primaryLane_ ? 0 : primaryLane_, beside.y - 1};
    if (GameBoard* grid = Piece::board()) transform().SetPosition(grid->GetCellPosition(start, true));
    // Hop measures from index, so index has to match the new position before the first hop.
    CalculateIndex();
    Hop(Index2::UP);
}

void PandaCub::OnPlayerMoveStart(Index2 delta) {
    Player* user = player_.get();
    if (finished || !user) return;
    // The index moves on in Land, so a hop still under way is brought to its end first; otherwise
    // the step below would be measured from the cell it left.
    if (move && !move->complete) {
        LumoTween::TweenPtr running = move;
        running->Finish();
    }
    // Heads back to the cub's own lane and to the row the player is moving to, but waits in its
    // row when the player is behind it. A cub at (1, 5) in lane 1, with the player going from (0,
    // 5) to (0, 6), gets the step (0, 1).
    Index2 step{primaryLane_ - index.x, user->index.y < index.y ? 0 : user->index.y + delta.y - index.y};
    // The player is about to enter the cub's column, so the cub changes sides between its lane and
    // the middle. If the player at (0, 5) steps right, a cub at (1, 5) in lane 1 gets (-1, 0) and
    // the two swap places.
    if (Wrap(user->index.x + delta.x) == index.x) step.x = index.x == primaryLane_ ? -primaryLane_ : primaryLane_;
    if (step != Index2::ZERO) Hop(step);
}

bool PandaCub::IsSkipped(Index2 cell) const {
    GameBoard* grid = Piece::board();
    if (!grid) return false;
    // Where the board has a record, its type alone decides; the colliders are searched just for
    // cells without one.
    if (const Cell* record = (*grid)[grid->AsZeroIndex(cell)]) {
        switch (record->type) {
            case Cell::Type::Trap:
            case Cell::Type::Hole:
            case Cell::Type::RhythmTrap:
            case Cell::Type::Slope:
                return true;
            default:
                return false;
        }
    }
    std::array<Collider*, 16> found{};
    const int count = Physics::OverlapSphere(grid->GetCellPosition(cell, true), 0.5f, Layers::AllMask, found);
    for (int i = 0; i < count; ++i)
        if (found[static_cast<size_t>(i)]->gameObject().GetComponentInParent<Hole>()) return true;
    return false;
}

// Looks at the colliders even where the board has a record, unlike IsSkipped.
bool PandaCub::HasUnbreakable(Index2 cell) const {
    GameBoard* grid = Piece::board();
    if (!grid) return false;
    std::array<Collider*, 16> found{};
    const int count = Physics::OverlapSphere(grid->GetCellPosition(cell, true), 0.5f, Layers::AllMask, found);
    for (int i = 0; i < count; ++i)
        if (found[static_cast<size_t>(i)]->gameObject().GetComponentInParent<Unbreakable>()) return true;
    return false;
}

void PandaCub::MoveTo(Index2 cell) { Hop({cell.x - index.x, cell.y - index.y}); }

void PandaCub::Hop(Index2 delta) {
    if (move && !move->complete) {
        LumoTween::TweenPtr running = move;
        running->Finish();
    }
    GameBoard* grid = Piece::board();
    Index2 end{index.x + delta.x, index.y + delta.y};
    // A hop in place or sideways counts as going down, so it looks for a free cell towards lower
    // rows.
    const int onward = delta.y <= 0 ? -1 : 1;
    // With row 5 a hole and row 6 a trap, a hop from row 4 to 5 ends in row 7. An unbreakable cell
    // stops the search, so that the test below sees it. After MAX_SKIPS steps the last cell tried
    // is taken, whatever it is.
    for (int i = 0; i < MAX_SKIPS && IsSkipped(end) && !HasUnbreakable(end); ++i) end.y += onward;
    if (HasUnbreakable(end)) {
        // The cub stays where it is and its cooldown keeps running; once that is over, PhysicsStep
        // starts the hops down.
        Finish();
        return;
    }
    if (grid) end.x = std::clamp(end.x, -grid->halfWidth(), grid->halfWidth());
    moveEnd_ = end;
    const Vec3 target = grid ? grid->GetCellPosition(end, true) : Vec3(end.x, 0, end.y);
    Ref<PandaCub> self(this);
    move = LumoTween::XGameObjectTween::moveTo(gameObject(), target, moveDuration, nullptr, [self] {
        if (PandaCub* cub = self.get()) cub->Land();
    });
    // A hop in place turns the cub by up to 30 degrees either way; a real one faces it along its
    // path: (0, 1) gives 0 degrees, (1, 0) gives 90 and (0, -1) gives 180.
    const Index2 travelled{end.x - index.x, end.y - index.y};
    if (travelled == Index2::ZERO)
        transform().Rotate({0, Random::Range(-30.0f, 30.0f), 0});
    else
        transform().SetLocalEulerAngles(
            {0, std::atan2(static_cast<float>(travelled.x), static_cast<float>(travelled.y)) * 57.29578f, 0});
    Flip(travelled == Index2::ZERO);
    // Any hop restarts the wait, so idle hops come just when the player has been still for a
    // while. A finished cub uses the shortest wait and so drifts at an even pace.
    cooldown = finished ? minCooldown : Random::Range(minCooldown, maxCooldown);
}

void PandaCub::Flip(bool) {
    flipped = !flipped;
    if (Animator* animation = animator.get()) {
        Stepper* clock = Stepper::defaultStepper();
        // The clip is sped up to last one hop: a clip of 0.5 over a hop of 0.25 plays at 2. A zero
        // moveDuration gives 1 instead of a division by zero.
        const float seconds = moveDuration > 0 ? clipLength / moveDuration : 1;
        animation->speed = clock ? clock->SecondsToStepperTime(seconds) : seconds;
        animation->SetBool("instant", false);
        animation->SetBool("flipped", flipped);
    }
    if (GameObject* idle = idleModel.get()) idle->SetActive(false);
    if (GameObject* jump = jumpModel.get()) jump->SetActive(true);
}

void PandaCub::Land() {
    // The position is taken from the board again, so the cub rests exactly on the cell that
    // becomes its index.
    if (GameBoard* grid = Piece::board()) transform().SetPosition(grid->GetCellPosition(moveEnd_, true));
    index = moveEnd_;
    Specials::PlaySound("step", transform().position());
    if (GameObject* idle = idleModel.get()) idle->SetActive(true);
    if (GameObject* jump = jumpModel.get()) jump->SetActive(false);
}

void PandaCub::PhysicsStep() {
    cooldown -= Time::fixedDeltaTime();
    if (cooldown <= 0) Hop(finished ? Index2::DOWN : Index2::ZERO);
}

void PandaCub::AfterFrame() {
    GameObject* shown = view.get();
    if (!shown) return;
    Transform* look = &shown->transform();
    // Just z is replaced, with the cub at 4 and an offset of 0.5 giving 4.5; x and y stay as the
    // look has them.
    Vec3 at = look->position();
    at.z = transform().position().z + viewOffsetZ;
    look->SetPosition(at);
}

void PandaCub::Finish() {
    // The timer, a newer cub, an obstacle, the player's death and Destroyed can each end up here,
    // in any order, so later calls must do nothing. The event listeners stay on until Destroyed.
    if (finished) return;
    finished = true;
    // Only this cub leaves the queue, wherever it stands in it.
    std::erase_if(activeCubs(), [this](const Ref<PandaCub>& cub) { return cub.get() == this; });
}

void PandaCub::OnPlayerKilled(HealthEffector*) { Finish(); }

void PandaCub::Unsubscribe() {
    Player* user = player_.get();
    if (!user) return;
    user->onMoveStart.Remove(this, &PandaCub::OnPlayerMoveStart);
    if (HasHealth* health = user->gameObject().GetComponent<HasHealth>())
        health->onKilled.Remove(this, &PandaCub::OnPlayerKilled);
    player_ = nullptr;
}

void PandaCub::Destroyed() {
    if (move && !move->complete) move->Stop(false);
    Unsubscribe();
    Finish();
}
