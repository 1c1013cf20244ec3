/*
 * Runs one panel that asks about a skill, asks about a reset or speaks a message. The Show
 * overloads and ShowReset store what is asked, empty the label through TypeOut and fade the panel
 * in; Frame then types the text a little further on each call. Confirm works from the stored save,
 * skill and callbacks, and takes the payment before it runs the action. A null purchasable_ means
 * that no skill is pending, which Confirm takes as the reset question. Fade switches the object
 * off only when a fade-out has finished, so the panel stays active while it disappears.
 */
#include "screens/skill_tree/skill_tree_confirmation.h"

#include "foundation/clock/stepper.h"
#include "foundation/sound/sound_effects.h"
#include "foundation/tween/delay.h"
#include "foundation/tween/value_updater.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "progression/save/save.h"
#include "run/items/purchasable.h"
#include "screens/localisation/i18n.h"
#include "services/analytics/analytics.h"

namespace {

void SetActive(const Ref<GameObject>& object, bool active) {
    if (GameObject* o = object.get()) o->SetActive(active);
}

/// Where the typing may stop: never inside a markup tag, which would show its letters.
size_t TagSafe(const std::string& text, size_t at) {
    // The search starts one place before the stop, so a stop just in front of a tag is left alone.
    // With a tag in bytes 1 to 3, a stop at 2 or 3 moves to 4, while 1 and 4 stay. A bracket that
    // is never closed counts as plain text.
    size_t open = text.rfind('<', at == 0 ? 0 : at - 1);
    if (open == std::string::npos || at == 0) return at;
    size_t close = text.find('>', open);
    if (close != std::string::npos && close >= at) return close + 1;
    return at;
}

}  // namespace

void SkillTreeConfirmation::Describe(Type<SkillTreeConfirmation>& type) {
    type.Base<Component>()
        .Field("cancelButton", &SkillTreeConfirmation::cancelButton)
        .Field("confirmButton", &SkillTreeConfirmation::confirmButton)
        .Field("buttonContainer", &SkillTreeConfirmation::buttonContainer)
        .Field("costPanel", &SkillTreeConfirmation::costPanel)
        .Field("checkImage", &SkillTreeConfirmation::checkImage)
        .Field("description", &SkillTreeConfirmation::description)
        .Field("cost", &SkillTreeConfirmation::cost)
        .Field("soundPosition", &SkillTreeConfirmation::soundPosition)
        .Field("canvasGroup", &SkillTreeConfirmation::canvasGroup)
        .Field("typeSpeed", &SkillTreeConfirmation::typeSpeed)
        .Property("showing", &SkillTreeConfirmation::showing)
        .Property("typing", &SkillTreeConfirmation::typing)
        .Property("text", &SkillTreeConfirmation::fullText)
        .Action("Confirm", &SkillTreeConfirmation::Confirm)
        .Action("Hide", &SkillTreeConfirmation::Hide)
        .Action("FinishTyping", &SkillTreeConfirmation::FinishTyping);
}

bool SkillTreeConfirmation::showing() const { return gameObject().activeSelf(); }

void SkillTreeConfirmation::Show(Save* save, const Purchasable* purchasable, Action onConfirm, bool showConfirmButton,
                                 std::function<bool()> stillForSale) {
    SetActive(buttonContainer, true);
    // The pending fade-out of an earlier message must not close the question that replaces it.
    StopHideDelay();
    // Asking again about the same skill only completes its text: the callbacks passed this time
    // are dropped and the earlier ones stay. A null purchasable is not treated as a repeat.
    if (showing() && save == save_ && purchasable == purchasable_ && purchasable) {
        FinishTyping();
        return;
    }
    save_ = save;
    purchasable_ = purchasable;
    onConfirm_ = std::move(onConfirm);
    stillForSale_ = std::move(stillForSale);
    SetActive(cancelButton, true);
    SetActive(confirmButton, showConfirmButton);
    SetActive(checkImage, false);
    SetActive(costPanel, true);
    PlaySound("upgrade view");
    // Negative, so that Frame starts no fade-out once the text is complete.
    hideAfter_ = -1;
    TypeOut(purchasable ? purchasable->description() : std::string());
    if (Text* text = cost.get()) text->SetText(purchasable ? std::to_string(purchasable->purchaseCost()) : "");
    gameObject().SetActive(true);
    Fade(0, 1, 1, false);
}

// Clears the pending skill, so that a later question about the same skill is built afresh. Empty
// text leaves whatever the panel shows untouched.
void SkillTreeConfirmation::Show(const std::string& text, float hideAfter) {
    if (text.empty()) return;
    SetActive(buttonContainer, false);
    StopHideDelay();
    save_ = nullptr;
    purchasable_ = nullptr;
    stillForSale_ = {};
    hideAfter_ = hideAfter;
    TypeOut(text);
    gameObject().SetActive(true);
    Fade(0, 1, 1, false);
}

void SkillTreeConfirmation::ShowReset(Action onConfirm) {
    SetActive(buttonContainer, true);
    StopHideDelay();
    const std::string warning = i18n::GetString("shop_reset_warning");
    // The warning is recognised by its text, as there is no skill to compare; the test of
    // purchasable_ keeps out a skill whose description reads the same.
    if (showing() && fullText_ == warning && !purchasable_) {
        FinishTyping();
        return;
    }
    save_ = nullptr;
    purchasable_ = nullptr;
    stillForSale_ = {};
    onConfirm_ = std::move(onConfirm);
    SetActive(cancelButton, true);
    SetActive(confirmButton, true);
    SetActive(checkImage, true);
    SetActive(costPanel, false);
    PlaySound("upgrade view");
    hideAfter_ = -1;
    TypeOut(warning);
    if (Text* text = cost.get()) text->SetText("50");
    gameObject().SetActive(true);
    Fade(0, 1, 1, false);
}

void SkillTreeConfirmation::Hide() {
    // Starts from the present alpha: a panel hidden at 0.4 during its fade-in goes from 0.4 to 0
    // without a jump.
    if (showing()) Fade(canvasGroup ? canvasGroup->alpha : 1, 0, 0.2f, true);
    StopHideDelay();
    save_ = nullptr;
    purchasable_ = nullptr;
    onConfirm_ = {};
    stillForSale_ = {};
    // With no text left typing() is false, so Frame adds no letters while the panel fades.
    fullText_.clear();
    typed_ = 0;
    if (Text* text = description.get()) text->SetText("");
    PlaySound("upgrade view");
}

void SkillTreeConfirmation::Confirm() {
    if (!purchasable_) {
        // The reset warning: it charges nothing.
        if (Action action = onConfirm_) {
            onConfirm_ = {};
            action();
        }
        return;
    }
    if (!save_ || !onConfirm_) return;
    // A second press, or a press after the tree changed under the panel, must not buy again.
    if (stillForSale_ && !stillForSale_()) return;
    const int price = purchasable_->purchaseCost();
    // Too little money changes nothing: the action stays pending, and a later press can try again.
    if (!save_->CanAfford(price)) return;
    PlaySound("upgrade purchase");
    save_->Deduct(price);
    Analytics::LogCoinsSpent(purchasable_->purchasableName(), "skill", price);
    // Moved out and cleared before the call, so that the action can open a new question here
    // without its state being wiped afterwards. With onConfirm_ and purchasable_ both empty,
    // another press ends in the branch above and does nothing.
    Action action = std::move(onConfirm_);
    onConfirm_ = {};
    purchasable_ = nullptr;
    stillForSale_ = {};
    SetActive(confirmButton, false);
    action();
}

void SkillTreeConfirmation::FinishTyping() {
    typed_ = fullText_.size();
    if (Text* text = description.get()) text->SetText(fullText_);
}

void SkillTreeConfirmation::TypeOut(const std::string& text) {
    fullText_ = text;
    typed_ = 0;
    typeClock_ = 0;
    if (Text* label = description.get()) label->SetText("");
}

void SkillTreeConfirmation::Frame() {
    if (!typing()) return;
    float seconds = Time::deltaTime();
    if (Stepper::stepperExists()) seconds = Stepper::defaultStepper()->SecondsToStepperTime(seconds);
    // The clock counts bytes of the text: at a speed of 40, a quarter of a unit reaches byte 10.
    typeClock_ += seconds * typeSpeed;
    size_t next = std::min(fullText_.size(), static_cast<size_t>(typeClock_));
    // Whole UTF-8 letters only.
    while (next < fullText_.size() && (static_cast<unsigned char>(fullText_[next]) & 0xC0) == 0x80) ++next;
    next = TagSafe(fullText_, next);
    // While the clock is still inside a tag already passed, the stop comes out the same and the
    // label needs no update.
    if (next == typed_) return;
    typed_ = next;
    if (Text* label = description.get()) label->SetText(fullText_.substr(0, typed_));
    if (typing() || hideAfter_ < 0) return;
    // Reached once when Frame types the end of a text, since the next call returns at the first
    // typing() test. The callback holds a Ref because the panel may be gone when the delay ends.
    Ref<SkillTreeConfirmation> self(this);
    hideDelay_ = LumoTween::Delay::Make(hideAfter_, [self] {
        if (SkillTreeConfirmation* panel = self.get())
            panel->Fade(panel->canvasGroup ? panel->canvasGroup->alpha : 1, 0, 2, true);
    });
}

void SkillTreeConfirmation::Fade(float from, float to, float duration, bool deactivateAtEnd) {
    // The running fade is stopped first, so that the old and the new one do not both write the
    // alpha.
    if (fade_) fade_->Stop(false);
    Ref<SkillTreeConfirmation> self(this);
    Ref<CanvasGroup> group = canvasGroup;
    auto updater = std::make_shared<LumoTween::FloatValueUpdater>(from, to, [group](const float& alpha) {
        if (CanvasGroup* g = group.get()) g->alpha = alpha;
    });
    fade_ = LumoTween::Tween::Make(updater, duration, nullptr, [self, deactivateAtEnd] {
        if (SkillTreeConfirmation* panel = self.get(); panel && deactivateAtEnd) panel->gameObject().SetActive(false);
    });
}

void SkillTreeConfirmation::PlaySound(const std::string& name) {
    if (SoundEffects* sounds = SoundEffects::instance())
        sounds->PlaySound(name, soundPosition ? soundPosition->transform().position() : transform().position());
}

void SkillTreeConfirmation::StopHideDelay() {
    if (hideDelay_) hideDelay_->Stop(false);
    hideDelay_.reset();
}
