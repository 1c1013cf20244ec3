#pragma once
// A lasting effect on the player: taken from a pick-up, a potion, an enemy, a trap or the skill tree. It holds one
// or more stacks, may lose them on a countdown of the default clock, and completes when it ends; kinds put their
// effect into place in Use and undo it in OnComplete. The player holds at most one of each exact kind.

#include <memory>
#include <string>
#include <vector>

#include "foundation/tween/delay.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "run/items/purchasable.h"

class GameBoard;
class GameObject;
class Player;
class UiSprite;

class Buff : public Component, public Purchasable {
public:
    static void Describe(Type<Buff>& type);

    std::string descriptionKey;
    std::vector<std::string> descriptionParameters;
    /// Played when the buff is used and when it loses a stack.
    std::string sound;
    /// What shows the buff before it is taken; destroyed at use.
    Ref<GameObject> view;
    bool autoDecrement = false;
    /// One stack's length, in default-clock time.
    float autoDecrementTime = 0;
    bool playSoundOnDecrement = true;

    Event<> onComplete;

    /// The holder; null until the buff is used on a player.
    Player* player() const;

    int count() const { return count_; }
    void SetCount(int count);
    bool silent() const { return silent_; }
    void SetSilent(bool silent) { silent_ = silent; }
    bool hasRoomForStack() const { return count_ < maxStacks(); }
    /// 1 minus the countdown's eased progress; 1 without one.
    float normalizedTime() const;
    const UiSprite* iconBackground() const { return iconBackground_.get(); }
    /// The pictures themselves, for images that show them.
    const std::shared_ptr<UiSprite>& iconSprite() const { return icon_; }
    const std::shared_ptr<UiSprite>& iconBackgroundSprite() const { return iconBackground_; }

    virtual int maxStacks() const { return maxStacks_; }
    /// Whether the buff bar gives it an entry: only with an icon. A kind whose stacks show elsewhere answers false.
    virtual bool showsInBar() const { return icon_ != nullptr; }
    /// Asked first, with the would-be holder; a refusal leaves the buff untouched.
    virtual bool CanBeUsed(Player* player);
    /// Puts the buff into effect on onPlayer; with none it plays only the taking effects.
    virtual void Use(Player* onPlayer);
    /// Restarts the countdown from the beginning of the current stack.
    virtual void ResetCountdown();
    /// Ends the buff now.
    void Complete();
    void PlaySound();

    const UiSprite* GetIcon() const override { return icon_.get(); }
    const UiSprite* GetGrayscaleIcon() const override { return iconBackground_.get(); }
    int purchaseCost() const override { return purchaseCost_; }
    int requiredLevel() const override { return requiredLevel_; }
    std::string description() const override;
    std::string purchasableName() const override;

    /// Set once OnComplete has run; the object is on its way out.
    bool completed() const { return completed_; }
    const std::shared_ptr<LumoTween::Delay>& decrementer() const { return decrementer_; }

    void Created() override;
    void Destroyed() override;

protected:
    virtual void OnCountChange(int delta);
    virtual void OnComplete();
    /// The board, found once for all buffs.
    static GameBoard* board();

    std::shared_ptr<UiSprite> icon_;
    std::shared_ptr<UiSprite> iconBackground_;
    int maxStacks_ = 1;
    int count_ = 1;
    int purchaseCost_ = 0;
    int requiredLevel_ = 0;
    bool silent_ = false;
    bool completed_ = false;
    std::shared_ptr<LumoTween::Delay> decrementer_;
    Ref<Player> player_;
};
