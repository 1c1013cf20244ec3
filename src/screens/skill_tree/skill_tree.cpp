/*
 * Builds the buttons of a character's skills from its record and carries a click through to a
 * purchase. Initialize clears the old objects, reads the points and adds buttons and blank places,
 * with each button's state worked out by the static checks LockedIn and ForSale. A click goes
 * through OnClick to the confirmation panel, which is handed Purchased as a callback; that changes
 * the record, runs Initialize again and then raises onPurchase. The save is held as a plain
 * pointer, so it must outlive the tree's use of it, while the player is held by Ref and checked
 * before use.
 */
#include "screens/skill_tree/skill_tree.h"

#include <memory>

#include "effects/transform_pulser.h"
#include "foundation/tween/value_updater.h"
#include "foundation/tween/x_colour_tweens.h"
#include "platform/core/log.h"
#include "platform/scene/content.h"
#include "platform/scene/type.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"
#include "progression/characters/character_stats.h"
#include "progression/save/save.h"
#include "run/buffs/buff.h"
#include "run/items/character_skill_tree.h"
#include "run/items/inventory.h"
#include "run/items/item.h"
#include "run/player/player.h"
#include "screens/localisation/i18n.h"
#include "screens/skill_tree/skill_tree_button.h"
#include "screens/skill_tree/skill_tree_confirmation.h"

namespace {

const Color kFlashRed{0.94f, 0.2f, 0.25f, 1};

}  // namespace

void SkillTree::Describe(Type<SkillTree>& type) {
    type.Base<Component>()
        .Field("buttonPrefab", &SkillTree::buttonPrefab)
        .Field("emptyItemPrefab", &SkillTree::emptyItemPrefab)
        .Field("weaponSkillBranch", &SkillTree::weaponSkillBranch)
        .Field("specialSkillBranch", &SkillTree::specialSkillBranch)
        .Field("buffLayout", &SkillTree::buffLayout)
        .Field("confirmationPanel", &SkillTree::confirmationPanel)
        .Field("skillPoints", &SkillTree::skillPoints)
        .Field("arrowLeft", &SkillTree::arrowLeft)
        .Field("arrowRight", &SkillTree::arrowRight)
        .Field("scroll", &SkillTree::scroll)
        .Field("buffColumnLength", &SkillTree::buffColumnLength)
        .Property("points", &SkillTree::points)
        .Property("buttonCount", &SkillTree::buttonCount)
        .Property("blankCount", &SkillTree::blankCount)
        .Action("ClickWeapon", &SkillTree::ClickWeapon)
        .Action("ClickSpecial", &SkillTree::ClickSpecial);
}

// Gives null for a place past the end as well as for an empty place, so callers need one check for
// both. Only the upper end is tested, so list and index must not be negative.
const Purchasable* SkillTree::SkillAt(const CharacterSkillTree& tree, const Slot& slot) {
    switch (slot.branch) {
        case Branch::Weapon:
            return slot.index < static_cast<int>(tree.weapons.size()) ? tree.weapons[slot.index].get() : nullptr;
        case Branch::Special:
            return slot.index < static_cast<int>(tree.specials.size()) ? tree.specials[slot.index].get() : nullptr;
        case Branch::Buff:
            if (slot.list >= static_cast<int>(tree.buffLists.size())) return nullptr;
            const auto& buffs = tree.buffLists[slot.list].buffs;
            return slot.index < static_cast<int>(buffs.size()) ? buffs[slot.index].get() : nullptr;
    }
    return nullptr;
}

bool SkillTree::LockedIn(const CharacterStats& stats, const Slot& slot) {
    switch (slot.branch) {
        case Branch::Weapon:
            // The ability is the highest bought index, not a count: at 1, places 0 and 1 are
            // locked in and place 2 is next.
            return slot.index <= stats.primaryAbility;
        case Branch::Special:
            return slot.index <= stats.specialAbility;
        case Branch::Buff:
            return stats.HasBuff(slot.list, slot.index);
    }
    return false;
}

bool SkillTree::ForSale(const CharacterStats& stats, const CharacterSkillTree& tree, const Slot& slot) {
    const Purchasable* skill = SkillAt(tree, slot);
    if (!skill || LockedIn(stats, slot) || !stats.HasSkillSlot()) return false;
    // A level equal to the requirement is enough: level 5 meets a requirement of 5, level 4 does
    // not.
    if (stats.GetLevel() < skill->requiredLevel()) return false;
    switch (slot.branch) {
        case Branch::Weapon:
            // Exactly the next place: with primaryAbility at 1 only place 2 passes, so no upgrade
            // can be skipped. Purchased depends on this, as it raises the ability by a step
            // without looking at the index.
            return slot.index == stats.primaryAbility + 1;
        case Branch::Special:
            return slot.index == stats.specialAbility + 1;
        case Branch::Buff:
            // With a BuffLevel of 1, places 0 to 2 pass this test, but those already bought have
            // been turned away by LockedIn above. Place 0 needs only a level of -1.
            return stats.BuffLevel(slot.list) >= slot.index - 1;
    }
    return false;
}

void SkillTree::Clear() {
    // Buttons and blank places both go, and leave their parents at once, so that the layout of this frame already
    // holds only the new ones.
    for (const Ref<SkillTreeButton>& button : buttons_)
        if (SkillTreeButton* b = button.get()) {
            b->StopPulse();
            b->transform().SetParent(nullptr, false);
            b->gameObject().SetActive(false);
            ::Destroy(b->gameObject());
        }
    for (const Ref<GameObject>& blank : blanks_)
        if (GameObject* b = blank.get()) {
            b->transform().SetParent(nullptr, false);
            b->SetActive(false);
            ::Destroy(*b);
        }
    buttons_.clear();
    slots_.clear();
    blanks_.clear();
    // Whatever else under the tree carries a button or a blank mark (left from the scene's own layout) goes too.
    std::vector<SkillTreeButton*> leftButtons;
    // The tracked objects were detached above, so this search does not meet them again.
    gameObject().GetComponentsInChildren<SkillTreeButton>(leftButtons, false);
    for (SkillTreeButton* b : leftButtons) {
        b->transform().SetParent(nullptr, false);
        b->gameObject().SetActive(false);
        ::Destroy(b->gameObject());
    }
    std::vector<SkillTreeBlank*> leftBlanks;
    gameObject().GetComponentsInChildren<SkillTreeBlank>(leftBlanks, false);
    for (SkillTreeBlank* b : leftBlanks) {
        b->transform().SetParent(nullptr, false);
        b->gameObject().SetActive(false);
        ::Destroy(b->gameObject());
    }
}

// Can be run again at any time: it empties the tree first and works from the record anew, so no
// button of an earlier build remains. points_ must be set before the first SetPointsColor, which
// reads it.
void SkillTree::Initialize(Save& save, Player& player) {
    Clear();
    save_ = &save;
    player_ = &player;
    CharacterStats* stats = save.GetCurrentCharacter();
    Inventory* inventory = player.inventory.get();
    CharacterSkillTree* tree = inventory ? inventory->skillTree() : nullptr;
    // Without a record or a tree the branches stay empty, since Clear has already run, and OnClick
    // turns clicks down by the same checks.
    if (!stats || !tree) {
        Log::Error("the skill tree has no character record or no tree for {}", player.characterName);
        return;
    }
    points_ = stats->SkillSlotsAvailable();
    if (Text* text = skillPoints.get()) text->SetText(i18n::GetString("shop_skill_tree_points", {points_}));

    // The old pulse is stopped before another is made, so that two loops do not write the same
    // colours.
    if (pointsPulse_) pointsPulse_->Stop(false);
    pointsPulse_.reset();
    const SkillTreeButton* look = buttonPrefab ? buttonPrefab->GetComponent<SkillTreeButton>() : nullptr;
    const Color available = look ? look->availableColor() : Color{1, 1, 1, 1};
    const Color unavailable = look ? look->unavailableColor() : Color{0.5f, 0.5f, 0.5f, 1};
    if (points_ <= 0) {
        // One call is enough here: with no points both arrows take the unavailable colour wherever
        // the scroll stands.
        SetPointsColor(unavailable);
    } else {
        Ref<SkillTree> self(this);
        // The value runs from 0, the available colour, to 1, the unavailable one, and back. Each
        // step goes through SetPointsColor, so the arrows also follow the scroll position while
        // points remain.
        auto updater =
            std::make_shared<LumoTween::FloatValueUpdater>(0, 1, [self, available, unavailable](const float& t) {
                if (SkillTree* me = self.get()) me->SetPointsColor(Color::Lerp(available, unavailable, t));
            });
        pointsPulse_ = LumoTween::Tween::Make(updater, 3);
        pointsPulse_->Loop(LumoTween::LoopType::PingPongEase);
    }

    for (int i = 0; i < static_cast<int>(tree->weapons.size()); ++i) {
        Slot slot{Branch::Weapon, 0, i};
        // An empty place in a branch gets neither button nor blank, but the slots after it keep
        // their index: with place 1 empty, place 2 is still labelled 3.
        if (const Purchasable* skill = SkillAt(*tree, slot); skill && weaponSkillBranch)
            AddButton(weaponSkillBranch->transform(), *skill, slot, true, LockedIn(*stats, slot),
                      ForSale(*stats, *tree, slot));
    }
    for (int i = 0; i < static_cast<int>(tree->specials.size()); ++i) {
        Slot slot{Branch::Special, 0, i};
        if (const Purchasable* skill = SkillAt(*tree, slot); skill && specialSkillBranch)
            AddButton(specialSkillBranch->transform(), *skill, slot, true, LockedIn(*stats, slot),
                      ForSale(*stats, *tree, slot));
    }
    if (!buffLayout) return;
    for (int list = 0; list < static_cast<int>(tree->buffLists.size()); ++list) {
        const auto& buffs = tree->buffLists[list].buffs;
        int filled = 0;
        // Counts the real buffs, since a list with just one gets neither number nor branch line. A
        // list of buff, gap, buff has 2, so its buttons read 1 and 3.
        for (const Ref<Buff>& buff : buffs) filled += buff ? 1 : 0;
        for (int j = 0; j < static_cast<int>(buffs.size()); ++j) {
            Slot slot{Branch::Buff, list, j};
            const Purchasable* skill = SkillAt(*tree, slot);
            if (!skill) {
                // The gap is filled so that the buffs after it keep their place in the grid.
                AddBlank();
                continue;
            }
            AddButton(buffLayout->transform(), *skill, slot, filled > 1, LockedIn(*stats, slot),
                      ForSale(*stats, *tree, slot));
        }
        // A list of 3 with buffColumnLength at 5 gets 2 blanks here; one of 5 or more gets none.
        for (int pad = static_cast<int>(buffs.size()); pad < buffColumnLength; ++pad) AddBlank();
    }
}

void SkillTree::AddBlank() {
    if (!emptyItemPrefab || !buffLayout) return;
    GameObject& blank = Content::Instantiate(*emptyItemPrefab, &buffLayout->transform());
    // Clear searches for this mark, so a template without one gets it here.
    if (!blank.GetComponent<SkillTreeBlank>()) blank.AddComponent<SkillTreeBlank>();
    blanks_.push_back(&blank);
}

void SkillTree::SetPointsColor(const Color& c) {
    const SkillTreeButton* look = buttonPrefab ? buttonPrefab->GetComponent<SkillTreeButton>() : nullptr;
    // Without a template there is no second colour to fall back on, so both arrows take c.
    const Color unavailable = look ? look->unavailableColor() : c;
    if (Text* text = skillPoints.get()) text->color = c;
    // The position is 0 at the left end and 1 at the right, where the arrow pointing further that
    // way goes to the unavailable colour. A missing scroll counts as the left end.
    float at = scroll ? scroll->horizontalNormalizedPosition() : 0;
    if (UiImage* left = arrowLeft.get()) left->color = points_ > 0 && at > 0 ? c : unavailable;
    if (UiImage* right = arrowRight.get()) right->color = points_ > 0 && at < 1 ? c : unavailable;
}

void SkillTree::AddButton(Transform& parent, const Purchasable& skill, const Slot& slot, bool numbered, bool lockedIn,
                          bool available) {
    if (!buttonPrefab) return;
    GameObject& made = Content::Instantiate(*buttonPrefab, &parent);
    SkillTreeButton* button = made.GetComponent<SkillTreeButton>();
    if (!button) {
        Log::Error("the skill button template {} has no SkillTreeButton", buttonPrefab->name);
        return;
    }
    // List 1, place 2 is named "buff 1 2", counted from zero, while the label on the button counts
    // from one.
    made.name = (slot.branch == Branch::Weapon    ? "weapon "
                 : slot.branch == Branch::Special ? "special "
                                                  : "buff " + std::to_string(slot.list) + " ") +
                std::to_string(slot.index);
    button->SetIcons(skill.GetIcon(), skill.GetGrayscaleIcon());
    button->SetText(numbered ? std::to_string(slot.index + 1) : std::string());
    button->SetBranchLineActive(numbered && slot.index > 0);
    button->SetState(lockedIn    ? SkillTreeButton::State::LockedIn
                     : available ? SkillTreeButton::State::Available
                                 : SkillTreeButton::State::Unavailable);
    // The component's own button reference comes first, then a Button on the made object; with
    // neither, the skill is shown but has no click handler.
    if (Button* press = button->button ? button->button.get() : made.GetComponent<Button>()) {
        Ref<SkillTree> self(this);
        // The handler keeps its own copy of slot, since slots_ is emptied at the next rebuild, and
        // reaches the tree through a Ref.
        press->clicked.Add(this, std::function<void()>([self, slot] {
                               if (SkillTree* me = self.get()) me->OnClick(slot);
                           }));
    }
    // Both lists grow and are cleared together, so buttons_[i] belongs to slots_[i].
    buttons_.push_back(button);
    slots_.push_back(slot);
}

void SkillTree::Click(const Slot& slot) { OnClick(slot); }

// Reads the record afresh instead of relying on the state shown by the button. A bought skill, or
// one not for sale, opens the panel too; only the flag passed along differs.
void SkillTree::OnClick(const Slot& slot) {
    Player* player = player_.get();
    CharacterStats* stats = save_ ? save_->GetCurrentCharacter() : nullptr;
    Inventory* inventory = player ? player->inventory.get() : nullptr;
    CharacterSkillTree* tree = inventory ? inventory->skillTree() : nullptr;
    if (!stats || !tree) return;
    const Purchasable* skill = SkillAt(*tree, slot);
    if (!skill) return;
    const bool lockedIn = LockedIn(*stats, slot);
    // A lack of points is signalled on the points text, but not for a bought skill, which needs
    // none. There is no return after it, so the panel still opens.
    if (stats->SkillSlotsAvailable() == 0 && !lockedIn) {
        const SkillTreeButton* look = buttonPrefab ? buttonPrefab->GetComponent<SkillTreeButton>() : nullptr;
        if (Text* text = skillPoints.get()) {
            if (pointsFlash_) pointsFlash_->Stop(false);
            pointsFlash_ = XText::Flash(*text, kFlashRed, look ? look->unavailableColor() : text->color, 3);
            if (TransformPulser* pulser = text->GetComponent<TransformPulser>()) pulser->Pulse();
        }
    }
    SkillTreeConfirmation* panel = confirmationPanel.get();
    if (!panel) return;
    const bool forSale = ForSale(*stats, *tree, slot);
    Ref<SkillTree> self(this);
    Ref<Player> who = player_;
    Save* save = save_;
    panel->Show(
        save_, skill,
        [self, slot] {
            if (SkillTree* me = self.get()) me->Purchased(slot);
        },
        forSale && !lockedIn,
        [who, save, slot] {
            // Asks the question again from the present record, so that a change in points, level
            // or bought skills since the click counts. The save is a plain pointer and must still
            // exist when this runs.
            Player* p = who.get();
            CharacterStats* s = save ? save->GetCurrentCharacter() : nullptr;
            Inventory* inv = p ? p->inventory.get() : nullptr;
            CharacterSkillTree* t = inv ? inv->skillTree() : nullptr;
            return s && t && ForSale(*s, *t, slot);
        });
}

// Only records the purchase: the price is not taken here and ForSale is not asked again, so both
// must be settled before the call.
void SkillTree::Purchased(const Slot& slot) {
    CharacterStats* stats = save_ ? save_->GetCurrentCharacter() : nullptr;
    Player* player = player_.get();
    if (!stats || !player) return;
    switch (slot.branch) {
        case Branch::Weapon:
            stats->IncrementPrimaryAbility();
            break;
        case Branch::Special:
            stats->IncrementSpecialAbility();
            break;
        case Branch::Buff:
            stats->AddBuff(slot.list, slot.index);
            break;
    }
    // The rebuild empties slots_, so slot must not refer into it, being read once more just below.
    // It also comes before the event, so that listeners find the new points and buttons.
    Initialize(*save_, *player);
    onPurchase.Raise(slot.branch == Branch::Weapon);
}

void SkillTree::Destroyed() {
    if (pointsPulse_) pointsPulse_->Stop(false);
    if (pointsFlash_) pointsFlash_->Stop(false);
}
