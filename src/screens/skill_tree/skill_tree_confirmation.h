#pragma once
// The panel under the skill tree that describes a skill and asks whether to buy it. The shop also speaks through it:
// the keeper's lines and the reset warning. Texts are typed out a few letters at a time; a second question about
// the same skill only finishes the typing. Confirm charges the gold and runs the pending action at most once: a
// skill that is no longer for sale when the player confirms (bought already, or its point gone) is not charged.

#include <functional>
#include <memory>
#include <string>

#include "foundation/core/action.h"
#include "foundation/tween/tween.h"
#include "platform/core/ref.h"
#include "platform/scene/game_object.h"

class CanvasGroup;
class Purchasable;
class Save;
class Text;

class SkillTreeConfirmation : public Component {
public:
    static void Describe(Type<SkillTreeConfirmation>& type);

    Ref<GameObject> cancelButton, confirmButton, buttonContainer, costPanel, checkImage;
    Ref<Text> description, cost;
    Ref<GameObject> soundPosition;
    Ref<CanvasGroup> canvasGroup;
    /// Letters typed per default-clock unit.
    float typeSpeed = 40;

    /// Asks about a skill. `stillForSale` is asked again at Confirm: the purchase happens only while it holds.
    void Show(Save* save, const Purchasable* purchasable, Action onConfirm, bool showConfirmButton,
              std::function<bool()> stillForSale = {});
    /// Shows a message that fades `hideAfter` units after it is typed out; a negative value keeps it up.
    void Show(const std::string& text, float hideAfter);
    void ShowReset(Action onConfirm);
    void Hide();
    void Confirm();
    /// Shows the whole text at once.
    void FinishTyping();

    bool showing() const;
    bool typing() const { return typed_ < fullText_.size(); }
    const Purchasable* pendingSkill() const { return purchasable_; }
    const std::string& fullText() const { return fullText_; }

    void Frame() override;

private:
    void TypeOut(const std::string& text);
    void Fade(float from, float to, float duration, bool deactivateAtEnd);
    void PlaySound(const std::string& name);
    void StopHideDelay();

    Save* save_ = nullptr;
    const Purchasable* purchasable_ = nullptr;
    Action onConfirm_;
    std::function<bool()> stillForSale_;
    std::string fullText_;
    size_t typed_ = 0;
    float typeClock_ = 0;
    float hideAfter_ = -1;
    LumoTween::TweenPtr fade_;
    std::shared_ptr<LumoTween::Tween> hideDelay_;
};
