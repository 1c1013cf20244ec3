/*
 * Turns move requests into tweened hops between board cells, and deaths on the board into points,
 * coins, chests and buffs. A hop goes from Move through StartHop to a landing callback, which sets
 * index and raises onMoveEnd. While it runs, index still names the cell it left and moveEnd_ the
 * one it was aimed at. Enabled connects the kill events that feed the Collect methods, and Created
 * has to run before SetMapState, which needs the toggler made there. Buffs and retained items
 * leave their lists through their own onComplete events.
 */
#include "run/player/player.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "board/cell.h"
#include "board/game_board.h"
#include "board/level/level_generator.h"
#include "board/voxel/particles/voxel_particles.h"
#include "foundation/core/app.h"
#include "foundation/core/game_layers.h"
#include "foundation/sound/sound_effects.h"
#include "foundation/tween/x_game_object_tween.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/scene/content.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"
#include "progression/characters/character_stats.h"
#include "progression/save/storage.h"
#include "run/buffs/buff.h"
#include "run/enemies/enemy.h"
#include "run/health/has_health.h"
#include "run/health/health_effector.h"
#include "run/health/killable.h"
#include "run/hud/charge_bar.h"
#include "run/hud/combo_tracker.h"
#include "run/hud/lifebar.h"
#include "run/items/character_skill_tree.h"
#include "run/items/inventory.h"
#include "run/items/item.h"
#include "run/items/item_slot.h"
#include "run/pieces/chest.h"
#include "run/pieces/currency.h"
#include "run/pieces/pickup.h"
#include "run/pieces/points.h"
#include "run/view/player_view.h"

namespace {

void PlayAt(const std::string& sound, Vec3 position) {
    if (SoundEffects* sounds = SoundEffects::instance()) sounds->PlaySound(sound, position);
}

// Matches by id, so a completion callback needs to hold only the id and no pointer to the object.
// An id that is not in the list changes nothing.
template <class T>
void EraseRef(std::vector<Ref<T>>& list, EntityId id) {
    std::erase_if(list, [id](const Ref<T>& entry) { return entry.id() == id; });
}

}  // namespace

// The string is the field's outside name and is independent of the member's: "furthestRow" stands
// for furthestRow_. Renaming a member therefore leaves its outside name alone.
void Player::Describe(Type<Player>& type) {
    type.Base<HasHealthPiece>()
        .Field("type", &Player::type)
        .Field("characterName", &Player::characterName)
        .Field("gender", &Player::gender)
        .Field("startingEnergy", &Player::startingEnergy)
        .Field("duration", &Player::duration)
        .Field("moveDistance", &Player::moveDistance)
        .Field("stepSoundAtEnd", &Player::stepSoundAtEnd)
        .Field("specialSound", &Player::specialSound)
        .Field("deathSound", &Player::deathSound)
        .Field("inventory", &Player::inventory)
        .Field("comboTracker", &Player::comboTracker)
        .Field("collider", &Player::collider)
        .Field("canBeControlled", &Player::canBeControlled)
        .Field("points", &Player::points)
        .Field("coins", &Player::coins)
        .Field("killCount", &Player::killCount)
        .Field("chestsCollected", &Player::chestsCollected)
        .Field("skippedRows", &Player::skippedRows)
        .Field("bestKillStreak", &Player::bestKillStreak)
        .Field("currentKillStreak", &Player::currentKillStreak)
        .Field("hasCoinBuff", &Player::hasCoinBuff)
        .Field("furthestRow", &Player::furthestRow_);
}

// ---- Life ----

void Player::Created() {
    HasHealthPiece::Created();
    mapStateToggle_ = std::make_unique<Toggler>([this](bool on) { OnMapStateToggled(on); }, true);
    // Subscribed first, so the hop sounds come before anything else that hears a hop start.
    onMoveStart.Add(this, &Player::OnMoveStart);
    buffs.clear();
    retainedItems.clear();
}

// These three events are static and shared by all killables and enemies, so they outlive a single
// player. Disabled must mirror this list exactly, or a disabled player would go on collecting.
void Player::Enabled() {
    Killable::onAnyKilled.Add(this, &Player::OnKill);
    Enemy::onKilled.Add(this, &Player::OnEnemyKill);
    Enemy::onEscaped.Add(this, &Player::OnEnemyEscaped);
}

void Player::Disabled() {
    Killable::onAnyKilled.Remove(this, &Player::OnKill);
    Enemy::onKilled.Remove(this, &Player::OnEnemyKill);
    Enemy::onEscaped.Remove(this, &Player::OnEnemyEscaped);
}

void Player::Started() {
    HasHealthPiece::Started();
    OccupySpace();
    // The voxel bursts left on the board clear themselves once the player is far enough beyond them.
    Ref<Player> self = this;
    // Example: with the player on row 12, a burst on row 7 gives 5; one ahead of the player gives
    // a negative number. Without a board the row is z rounded, so 4.6 counts as row 5. The Ref
    // makes the answer nullopt once the player is gone.
    VoxelBurstPlayer::rowsBeyond = [self](const Vec3& at) -> std::optional<int> {
        const Player* player = self.get();
        if (!player) return std::nullopt;
        const int row =
            Piece::board() ? Piece::board()->GetPositionCell(at, false).y : static_cast<int>(std::lround(at.z));
        return player->index.y - row;
    };
}

void Player::Destroyed() {
    // Only the registered player unregisters itself; if another one has taken the place, it stays.
    if (Piece::player() == this) Piece::SetPlayer(nullptr);
    if (move_) move_->Stop(false);
    onMoveStart.Clear();
    onMoveEnd.Clear();
    onAttack.Clear();
    beforeTeleport.Clear();
    onUseItem.Clear();
    onCollectCurrecy.Clear();
    onCollectPoints.Clear();
    onBuffAdded.Clear();
    beforeMoveEffector.Clear();
    if (Lifebar* bar = lifebar_.get()) bar->onDepletion.Remove(this, &Player::OnLifebarDepletion);
    VoxelBurstPlayer::rowsBeyond = nullptr;
}

// Opens the physics half of the hop gate. The old direction is saved before the new one is read,
// so previousFrameDirection_ is the facing one physics step ago, flattened to the ground plane.
void Player::PhysicsStep() {
    physicsGate_ = true;
    previousFrameDirection_ = direction_;
    direction_ = transform().forward();
    direction_.y = 0;
}

void Player::Frame() { frameGate_ = true; }

double Player::now() const { return World::Current().time(); }

// ---- Hops ----

Vec3 Player::CellPosition(Index2 cell) const {
    if (const GameBoard* board = Piece::board()) return board->GetCellPosition(cell, false);
    return cell.AsVector2(true);
}

void Player::Move(Index2 moveDelta) { Move(moveDelta, 0, true, true); }

void Player::Move(Index2 moveDelta, float, bool setRotation, bool clampToFurthestRow) {
    // At most one hop per frame and per physics step, whichever comes more often.
    if (App::IsPaused() || !canBeControlled || !frameGate_ || !physicsGate_) return;
    // The veto is asked before an old hop is settled, so a refused request leaves that hop
    // running. The refusal still restarts timeSinceMove.
    if (!beforeMove.empty() && !beforeMove.Ask(moveDelta)) {
        previousMoveTime_ = now();
        return;
    }
    // Must come before index is read below: finishing the old hop moves index to its landing cell,
    // and the new hop has to start from there.
    if (FinishMove(moveDelta)) return;
    onMoveStart.Raise(moveDelta);

    const Index2 start = index;
    Index2 target = start + moveDelta;
    if (clampToFurthestRow) target = ClampMoveEnd(target);
    // Set before StartHop, because a hop of zero duration lands inside that call and OnHopComplete
    // occupies moveEnd_.
    moveEnd_ = target;
    StartHop(CellPosition(target), duration, false);
    if (setRotation) SetMoveRotation(target - start);

    // Keeps the requested delta, not the clamped one; FinishMove without arguments passes it on.
    currentMoveDelta_ = moveDelta;
    previousMoveTime_ = now();
    frameGate_ = physicsGate_ = false;
}

// Goes through Move, so the gates, the pause check and the beforeMove veto apply here too.
void Player::MoveTo(Index2 to, float z, bool setRotation, bool clampToFurthestRow) {
    Move(to - index, z, setRotation, clampToFurthestRow);
}

void Player::StartHop(Vec3 to, float hopDuration, bool changed) {
    // The completion holds only a Ref: a hop that outlives its player lands nowhere.
    Ref<Player> self = this;
    // The flag picks the landing: an ordinary hop occupies moveEnd_, a re-aimed one the cell under
    // its final position.
    Action landed = [self, changed] {
        if (Player* player = self.get()) changed ? player->OnChangedMoveComplete() : player->OnHopComplete();
    };
    // A zero duration lands inside this call; the tween is stored only afterwards, so the landing sees the old one.
    auto hop = LumoTween::XGameObjectTween::moveFromTo(gameObject(), transform().position(), to, hopDuration,
                                                       EaseFunctions::linear, std::move(landed));
    move_ = std::move(hop);
}

void Player::OnHopComplete() {
    OccupySpace(moveEnd_, false);
    FireMoveEnd();
}

// ChangeMove does not write its new target to moveEnd_, so the cell is worked out from where the
// transform came to rest.
void Player::OnChangedMoveComplete() {
    OccupySpace();
    FireMoveEnd();
}

bool Player::FinishMove() { return FinishMove(currentMoveDelta_); }

bool Player::FinishMove(Index2 moveDelta) {
    // With no hop, a completed one or a paused one there is nothing to settle, and the new hop may
    // start.
    if (!move_ || move_->complete || move_->isPaused()) return false;
    if (MoveEffectorPiece* effector = GetMoveEffector(moveEnd_);
        effector && (beforeMoveEffector.empty() || beforeMoveEffector.Ask(effector))) {
        // The effector settles the old hop itself when it lets the new one go.
        if (effector->OnUnfinishedMove(index, moveEnd_, moveDelta, move_)) return false;
        // The effector held on to the old hop, so the new one is refused; the time is noted as for
        // a vetoed move.
        previousMoveTime_ = now();
        return true;
    }
    // On plain ground the old hop snaps to its cell, landing events included, before the new one starts.
    LumoTween::TweenPtr old = move_;
    // Called through a local copy, since the landing raises events whose listeners may replace
    // move_.
    old->Finish();
    return false;
}

void Player::ChangeMove(Vec3 position, Index2 newEnd) {
    Teleport(position);
    float left = 0;
    if (LumoTween::TweenPtr old = move_) {
        left = (1 - old->progress) * old->GetDuration();
        old->Stop(false);
    }
    StartHop(CellPosition(ClampMoveEnd(newEnd)), left, true);
}

// Example: with furthestRow_ at 10, a target on row 5 becomes row 7, and one on row 8 stays.
// furthestRow_ starts at 3, so the first limit is row 0. Columns are not limited here.
Index2 Player::ClampMoveEnd(Index2 end) const { return {end.x, std::max(furthestRow_ - MAX_BACKWARD_MOVES, end.y)}; }

void Player::OccupySpace() {
    const GameBoard* board = Piece::board();
    if (!board) return;
    OccupySpace(board->GetPositionCell(transform().position(), false), false);
}

void Player::OccupySpace(Index2 cell, bool teleport) {
    // A hop in flight lands on its own cell first.
    if (isMoving()) {
        LumoTween::TweenPtr running = move_;
        running->Finish();
    }
    index = cell;
    const Vec3 at = CellPosition(cell);
    if (teleport)
        Teleport(at);
    else
        transform().SetPosition(at);
    // The furthest row only rises: stepping back or being put on a lower row does not loosen the
    // backward limit.
    furthestRow_ = std::max(furthestRow_, cell.y);
}

// Listeners are told before the position changes, so they can still read the old one. index is
// left alone; callers that change cell set it themselves.
void Player::Teleport(Vec3 toPosition) {
    beforeTeleport.Raise();
    transform().SetPosition(toPosition);
}

// Searches around the cell's centre, not around the player, so a target can be tested before the
// hop arrives. With the contact sphere missing or disabled, as when off the map, there is no
// effector. At most 16 colliders are examined and the first effector among them is taken.
MoveEffectorPiece* Player::GetMoveEffector(Index2 atCell) const {
    const SphereCollider* contact = collider.get();
    if (!contact || !contact->enabled()) return nullptr;
    std::array<Collider*, 16> found{};
    const int count = Physics::OverlapSphere(CellPosition(atCell), contact->radius, Layers::AllMask, found);
    for (int i = 0; i < count; ++i)
        if (auto* effector = found[static_cast<size_t>(i)]->gameObject().GetComponent<MoveEffectorPiece>())
            return effector;
    return nullptr;
}

void Player::SetMoveRotation(Index2 moveDelta) {
    // x comes first in atan2 so that 0 degrees faces up the rows: (0, 1) gives 0, (1, 0) gives 90,
    // (0, -1) gives 180 and (-1, 0) gives -90. The factor turns radians into degrees.
    const float degrees = std::atan2(static_cast<float>(moveDelta.x), static_cast<float>(moveDelta.y)) * 57.29578f;
    transform().SetLocalEulerAngles({0, degrees, 0});
}

void Player::SetMapState(bool onMap, bool effectVisibility) {
    mapStateToggle_->SetToggled(onMap);
    if (!effectVisibility) return;
    if (PlayerView* view = gameObject().GetComponentInChildren<PlayerView>(true)) view->SetVisible(onMap);
}

bool Player::onMap() const { return mapStateToggle_ && mapStateToggle_->toggled(); }

void Player::OnMapStateToggled(bool on) {
    if (SphereCollider* contact = collider.get()) contact->SetEnabled(on);
}

void Player::FireMoveEnd() {
    if (stepSoundAtEnd) PlayAt("step", transform().position());
    // Raised before the flag is lowered, so listeners still see usingItem() as true for an item
    // used since the last landing.
    onMoveEnd.Raise();
    usingItem_ = false;
    VoxelBurstPlayer::onMoveEnd.Raise();
}

// furthestRow_ and the run's counters keep their values; only health, position and cell are reset.
void Player::ResetPlayer() {
    if (HasHealth* health = hasHealth()) health->Reset();
    transform().SetPosition({0, 0, 0});
    OccupySpace(Index2::ZERO, true);
}

void Player::OnMoveStart(Index2) {
    if (!stepSoundAtEnd) PlayAt("step", transform().position());
    PlayAt("whip", transform().position());
}

bool Player::isMoving() const { return move_ && move_->isRunning(); }

float Player::moveProgress() const { return move_ ? move_->progress : 0; }

Index2 Player::moveEnd() const { return isMoving() ? moveEnd_ : index; }

bool Player::isMovingOffBoard() const {
    const GameBoard* board = Piece::board();
    // Both edges count as on the board: with a half width of 2, columns -2 to 2 are on it and 3 is
    // off.
    return board && std::abs(moveEnd_.x) > board->halfWidth();
}

bool Player::hasTarget() const {
    const GameBoard* board = Piece::board();
    if (!board) return false;
    return dynamic_cast<const EnemyCell*>((*board)[board->AsZeroIndex(moveEnd_)]) != nullptr;
}

float Player::timeSinceMove() const { return static_cast<float>(now() - previousMoveTime_); }

float Player::timeSinceAttack() const { return static_cast<float>(now() - previousAttackTime_); }

void Player::TriggerEntered(Collider& other) {
    GameObject& touched = other.gameObject();
    if (touched.GetComponent<HasHealth>()) {
        // Raised before the time is stored, so a listener that reads timeSinceAttack gets the time
        // since the previous attack.
        onAttack.Raise();
        previousAttackTime_ = now();
    }
    if (auto* effector = touched.GetComponent<MoveEffectorPiece>())
        if (beforeMoveEffector.empty() || beforeMoveEffector.Ask(effector))
            effector->MovePlayer(index, moveEnd_, move_);
}

void Player::OnProxyAttack() { previousAttackTime_ = now(); }

// ---- Equipment, buffs and items ----

void Player::Initialize(const CharacterStats& stats, BaseScene::Scene scene) {
    Inventory* slots = inventory.get();
    CharacterSkillTree* tree = slots ? slots->skillTree() : nullptr;
    if (!tree) return;
    // An index outside the list gives null, and the slot is then handed null rather than keeping
    // an earlier prefab.
    auto pick = [](const std::vector<Ref<Item>>& list, int at) -> Item* {
        return at >= 0 && at < static_cast<int>(list.size()) ? list[static_cast<size_t>(at)].get() : nullptr;
    };
    if (ItemSlot* weapon = slots->weaponSlot()) weapon->SetItemPrefab(pick(tree->weapons, stats.primaryAbility));
    if (ItemSlot* special = slots->specialSlot()) special->SetItemPrefab(pick(tree->specials, stats.specialAbility));
    if (scene != BaseScene::Scene::Main) return;
    // Each pair picks one buff: (2, 1) means the second entry of the third list. Pairs out of
    // range, such as a level of -1, are skipped.
    for (const auto& [list, level] : stats.GetBuffs()) {
        if (list < 0 || list >= static_cast<int>(tree->buffLists.size())) continue;
        const auto& column = tree->buffLists[static_cast<size_t>(list)].buffs;
        if (level < 0 || level >= static_cast<int>(column.size())) continue;
        const Buff* bought = column[static_cast<size_t>(level)].get();
        if (!bought) continue;
        GameObject& copy = Content::Instantiate(bought->gameObject(), transform().position(), Quat(1, 0, 0, 0));
        if (Buff* buff = copy.GetComponent<Buff>()) {
            // Has to be set before UseBuff, which uses the buff and raises onBuffAdded within the
            // call.
            buff->SetSilent(true);
            UseBuff(buff);
        }
    }
}

int Player::FindBuff(const std::type_info& buffType) const {
    // typeid on the dereferenced buff gives its dynamic type, so subclasses do not match their
    // base. Entries whose object is gone are skipped but still take up a position.
    for (size_t i = 0; i < buffs.size(); ++i)
        if (const Buff* buff = buffs[i].get(); buff && typeid(*buff) == buffType) return static_cast<int>(i);
    return -1;
}

int Player::FindItemInUse(const std::type_info& itemType) const {
    for (size_t i = 0; i < retainedItems.size(); ++i)
        if (const RetainedItem* item = retainedItems[i].get(); item && typeid(*item) == itemType)
            return static_cast<int>(i);
    return -1;
}

Buff* Player::BuffAt(int at) const { return at < 0 ? nullptr : buffs[static_cast<size_t>(at)].get(); }

RetainedItem* Player::ItemAt(int at) const { return at < 0 ? nullptr : retainedItems[static_cast<size_t>(at)].get(); }

void Player::UseBuff(Buff* buff) {
    if (!buff || !buff->CanBeUsed(this)) return;
    // A second buff of the same type never gets an entry of its own. With room to stack, counts
    // add up, 2 and 1 giving 3; otherwise the active buff's countdown restarts. The newcomer is
    // then used without a player and destroyed.
    if (Buff* active = BuffAt(FindBuff(typeid(*buff)))) {
        if (active->hasRoomForStack())
            active->SetCount(active->count() + buff->count());
        else
            active->ResetCountdown();
        buff->Use(nullptr);
        ::Destroy(buff->gameObject());
        return;
    }
    const EntityId id = buff->id();
    // Listed and subscribed before Use, so that a buff completing during its own use finds its
    // entry and removes it.
    buffs.emplace_back(buff);
    buff->onComplete.Add(this, std::function<void()>([this, id] { EraseRef(buffs, id); }));
    buff->Use(this);
    // A buff that completed during its own use has left the list already: it gets no entry in the bar.
    if (std::any_of(buffs.begin(), buffs.end(), [id](const Ref<Buff>& entry) { return entry.id() == id; }))
        onBuffAdded.Raise(buff);
}

bool Player::CanUseItem(const Item& item) {
    // An item of the same exact type still at work blocks this one, unless it can be reset.
    // Without a charge bar, only items that cost nothing pass.
    if (const auto* retained = dynamic_cast<const RetainedItem*>(&item))
        if (FindItemInUse(typeid(item)) >= 0 && !retained->canReset) return false;
    const ChargeBar* bar = chargeBar_.get();
    return bar ? bar->HasCharges(item.chargeCost) : item.chargeCost <= 0;
}

void Player::UseItem(Item* item, bool ignoreCanBeControlled) {
    // Raised ahead of the checks below, so a null or refused item raises it too; the next landing
    // lowers it.
    usingItem_ = true;
    if (!item) return;
    if (App::IsPaused() || (!canBeControlled && !ignoreCanBeControlled)) {
        // The slot made this instance for the player; refused, it would linger on the board.
        ::Destroy(item->gameObject());
        return;
    }
    int cost = item->chargeCost;
    // Example: a special costing 3 with a reduction of 1 takes 2 charges. Weapons pay their full
    // cost.
    if (item->type == Item::Type::Special) cost -= specialCostReduction;
    if (cost != 0)
        if (ChargeBar* bar = chargeBar_.get()) bar->AdjustCharges(-cost, false);
    // A layer that the content's table does not name is -1: the item keeps its own then.
    if (const int layer = item->type == Item::Type::Weapon ? Layers::WEAPON() : Layers::PLAYER(); layer >= 0)
        item->gameObject().SetLayer(layer);
    // Comes after payment and before the item acts, so listeners meet the item before its effect.
    onUseItem.Raise(item);

    auto* retained = dynamic_cast<RetainedItem*>(item);
    if (!retained) {
        item->Use(this);
        return;
    }
    // The working item is reset in place of starting a second one, which keeps one entry per type
    // in retainedItems. The charges have been paid by this point.
    if (RetainedItem* working = ItemAt(FindItemInUse(typeid(*item)))) {
        if (working->canReset) working->Reset();
        ::Destroy(item->gameObject());
        return;
    }
    const EntityId id = retained->id();
    retainedItems.emplace_back(retained);
    retained->onComplete.Add(this, std::function<void()>([this, id] { EraseRef(retainedItems, id); }));
    retained->Use(this);
}

void Player::SetTimersEnabled(bool enabled) {
    // The bars take a paused flag and the slots an enabled one, hence the inversion for the bars
    // only.
    if (Lifebar* bar = lifebar_.get()) bar->SetPaused(!enabled);
    if (ChargeBar* bar = chargeBar_.get()) bar->SetPaused(!enabled);
    if (Inventory* slots = inventory.get()) {
        if (ItemSlot* weapon = slots->weaponSlot()) weapon->SetEnabled(enabled);
        if (ItemSlot* special = slots->specialSlot()) special->SetEnabled(enabled);
    }
}

Lifebar* Player::lifebar() const { return lifebar_.get(); }

void Player::SetLifebar(Lifebar* bar) {
    // Leaving the old bar first means that setting the same bar twice still gives one
    // subscription, and that a replaced bar can no longer kill the player. Null just detaches.
    if (Lifebar* old = lifebar_.get()) old->onDepletion.Remove(this, &Player::OnLifebarDepletion);
    lifebar_ = bar;
    if (bar) bar->onDepletion.Add(this, &Player::OnLifebarDepletion);
}

ChargeBar* Player::chargeBar() const { return chargeBar_.get(); }

void Player::SetChargeBar(ChargeBar* bar) { chargeBar_ = bar; }

void Player::OnLifebarDepletion() { Kill(nullptr); }

// ---- Loot and kills ----

void Player::CollectCurrency(Currency& currency) {
    const int amount = currency.Take();
    coins += amount;
    // An amount of zero raises no event, but the object is removed all the same.
    if (amount > 0) onCollectCurrecy.Raise(amount, currency.transform().position(), hasCoinBuff);
    ::Destroy(currency.gameObject());
}

// Hears each killable's death, whoever caused it. The checks are not exclusive: a victim carrying
// several kinds of loot yields each of them.
void Player::OnKill(Killable* victim, HealthEffector* killer) {
    if (!victim) return;
    GameObject& dead = victim->gameObject();
    if (Currency* currency = dead.GetComponent<Currency>()) CollectCurrency(*currency);
    CollectChest(*victim);
    CollectPoints(*victim, killer);
    if (Pickup* pickup = dead.GetComponent<Pickup>()) UseBuff(pickup->Take());
}

void Player::CollectChest(Killable& victim) {
    Chest* chest = victim.GetComponent<Chest>();
    if (!chest) return;
    const int found = chest->Collect();
    chestsCollected += found;
    if (found > 0 && chest->type() == ChestType::Vorn) Storage::instance().save().AddVornChests(found);
    // A chest collected some other way dies now; one whose own death brought it here is dead already.
    if (Killable* shell = chest->killable.get()) shell->Kill(nullptr, true);
}

void Player::CollectPoints(Killable& victim, HealthEffector* killer) {
    Points* pickup = victim.GetComponent<Points>();
    if (!pickup) return;
    ComboTracker* combo = comboTracker.get();
    // Example: a pick-up of 5 at combo 3 gives 5 + 3 - 1 = 7; level index 2 makes it 9, and a
    // critical 18. Without a tracker the combo counts as 1 and adds nothing.
    int amount = pickup->Collect() + (combo ? combo->amount() : 1) - 1;
    // The first rows count as row 0: a distance of 3 less the 4 entrance rows would be -1.
    if (LevelGenerator* levels = levelGenerator.get())
        amount += levels->GetLevelIndexForRow(std::max(0, distance() - LEVEL_ROWS_TO_ENTRANCE));
    const bool crit = pointCritProc && pointCritProc();
    if (crit) amount *= 2;
    points += amount;
    if (!onCollectPoints.empty()) {
        const Vec3 victimAt = victim.transform().position();
        // The event's position takes x and z from the victim but its height from the killer, if
        // there is one.
        const float height = killer ? killer->transform().position().y : victimAt.y;
        const Vec3 direction = killer ? Killable::GetKillerDirection(*killer) : victim.killedDirection;
        onCollectPoints.Raise(amount, {victimAt.x, height, victimAt.z}, direction, crit);
    }
    // Ticks last, so this pick-up is scored with the combo as it stood before it.
    if (combo) combo->Tick();
}

void Player::OnEnemyKill(Enemy*, HealthEffector*) {
    ++killCount;
    ++currentKillStreak;
    bestKillStreak = std::max(bestKillStreak, currentKillStreak);
    onKillStreakChange.Raise();
}

void Player::OnEnemyEscaped(Enemy* enemy) {
    if (!enemy || !enemy->missBreaksCombo) return;
    if (ComboTracker* combo = comboTracker.get()) combo->Reset();
    const int was = currentKillStreak;
    // Zeroed before the event so that listeners read the new value; a streak already at zero
    // raises nothing. bestKillStreak is kept.
    currentKillStreak = 0;
    if (was != 0) onKillStreakChange.Raise();
}

void Player::OnKilled(HealthEffector* killer) {
    HasHealthPiece::OnKilled(killer);
    if (move_) move_->Stop(false);
    // Clears every listener, including the hop sounds that Created subscribed.
    onMoveStart.Clear();
    onMoveEnd.Clear();
    if (Lifebar* bar = lifebar_.get()) bar->OnPlayerKilled();
    if (ChargeBar* bar = chargeBar_.get()) bar->SetEnabled(false);
    hasCoinBuff = false;
}
