#pragma once
// The current character's skill tree in the shop: the weapon branch, the special branch and the grid of buff lists,
// built from the character's CharacterSkillTree and its record. A skill costs one skill point and its gold price; only
// the next skill of a branch or list is for sale, while a point is free and the character's level reaches the
// skill's. The tree is rebuilt from scratch after every purchase, so the buttons always follow the record.

#include <memory>
#include <vector>

#include "foundation/tween/tween.h"
#include "platform/core/event.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/scene/game_object.h"

class CharacterSkillTree;
class CharacterStats;
class Player;
class Purchasable;
class Save;
class ScrollRect;
class SkillTreeButton;
class SkillTreeConfirmation;
class Text;
class TransformPulser;
class UiImage;

class SkillTree : public Component {
public:
    /// One skill's place in the tree.
    enum class Branch { Weapon, Special, Buff };
    struct Slot {
        Branch branch = Branch::Weapon;
        int list = 0;   ///< the buff list
        int index = 0;  ///< the place in its branch or list
    };

    static void Describe(Type<SkillTree>& type);

    /// Whether the skill at `slot` is bought already, and whether it is for sale now.
    static bool LockedIn(const CharacterStats& stats, const Slot& slot);
    static bool ForSale(const CharacterStats& stats, const CharacterSkillTree& tree, const Slot& slot);
    static const Purchasable* SkillAt(const CharacterSkillTree& tree, const Slot& slot);

    Ref<GameObject> buttonPrefab, emptyItemPrefab;
    Ref<GameObject> weaponSkillBranch, specialSkillBranch, buffLayout;
    Ref<SkillTreeConfirmation> confirmationPanel;
    Ref<Text> skillPoints;
    Ref<UiImage> arrowLeft, arrowRight;
    Ref<ScrollRect> scroll;
    /// Each buff list is filled up with blank places to this length, so that a grid of that many rows shows one list
    /// a column; 0 leaves the lists as they are.
    int buffColumnLength = 0;

    /// Raised after a purchase: true for a weapon upgrade.
    Event<bool> onPurchase;

    /// (Re)builds the whole tree for the save's current character, whose model in the shop is `player`.
    void Initialize(Save& save, Player& player);
    /// Clicks the button of a skill as the player would; for scripts and tests.
    void Click(const Slot& slot);
    void ClickWeapon(int index) { Click({Branch::Weapon, 0, index}); }
    void ClickSpecial(int index) { Click({Branch::Special, 0, index}); }

    const std::vector<Ref<SkillTreeButton>>& buttons() const { return buttons_; }
    const std::vector<Slot>& slots() const { return slots_; }
    int buttonCount() const { return static_cast<int>(buttons_.size()); }
    int blankCount() const { return static_cast<int>(blanks_.size()); }
    int points() const { return points_; }

    void Destroyed() override;

private:
    void Clear();
    void AddButton(Transform& parent, const Purchasable& skill, const Slot& slot, bool numbered, bool lockedIn,
                   bool available);
    void AddBlank();
    void OnClick(const Slot& slot);
    void Purchased(const Slot& slot);
    void SetPointsColor(const Color& c);

    Ref<Player> player_;
    Save* save_ = nullptr;
    std::vector<Ref<SkillTreeButton>> buttons_;
    std::vector<Slot> slots_;
    std::vector<Ref<GameObject>> blanks_;
    int points_ = 0;
    LumoTween::TweenPtr pointsPulse_, pointsFlash_;
};
