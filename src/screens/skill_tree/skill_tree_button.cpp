/*
 * Shows one skill as a button in one of three looks. The tree sets icons, text and branch line,
 * and SetState then picks a colour and starts or stops the pulse. SetColor is where a colour
 * reaches the images: both SetState and the running pulse go through it, so outline, line and icon
 * change together.
 */
#include "screens/skill_tree/skill_tree_button.h"

#include <algorithm>
#include <memory>

#include "foundation/tween/value_updater.h"
#include "platform/scene/type.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"

namespace {

/// A sprite of a template that outlives the tree, handed to an image without owning it.
std::shared_ptr<UiSprite> Borrowed(const UiSprite* sprite) {
    // Sharing an empty owner gives a pointer that deletes nothing, so the sprite must outlive the
    // image's use of it. Null stays null.
    return std::shared_ptr<UiSprite>(std::shared_ptr<UiSprite>{}, const_cast<UiSprite*>(sprite));
}

}  // namespace

void SkillTreeButton::Describe(Type<SkillTreeButton>& type) {
    type.Base<Component>()
        .Field("_unavailableColor", &SkillTreeButton::_unavailableColor)
        .Field("_availableColor", &SkillTreeButton::_availableColor)
        .Field("lockedInColor", &SkillTreeButton::lockedInColor)
        .Field("outline", &SkillTreeButton::outline)
        .Field("branchLine", &SkillTreeButton::branchLine)
        .Field("icon", &SkillTreeButton::icon)
        .Field("iconGray", &SkillTreeButton::iconGray)
        .Field("text", &SkillTreeButton::text)
        .Field("button", &SkillTreeButton::button)
        .Field("state", &SkillTreeButton::state);
}

void SkillTreeButton::SetIcons(const UiSprite* sprite, const UiSprite* graySprite) {
    if (UiImage* image = icon.get()) image->sprite = Borrowed(sprite);
    if (UiImage* image = iconGray.get()) image->sprite = Borrowed(graySprite ? graySprite : sprite);
}

void SkillTreeButton::SetText(const std::string& value) {
    if (Text* label = text.get()) label->SetText(value);
}

void SkillTreeButton::SetBranchLineActive(bool active) {
    if (UiImage* line = branchLine.get()) line->gameObject().SetActive(active);
}

void SkillTreeButton::SetState(State value) {
    state = value;
    // The coloured icon is hidden for an unavailable skill, leaving the grey one, which is not
    // switched here.
    if (UiImage* image = icon.get()) image->gameObject().SetActive(value != State::Unavailable);
    switch (value) {
        case State::Unavailable:
            SetColor(_unavailableColor);
            StopPulse();
            break;
        case State::Available:
            // The colour must be set before Pulse, which takes the outline's present colour as its
            // start.
            SetColor(_availableColor);
            Pulse();
            break;
        case State::LockedIn:
            SetColor(lockedInColor);
            StopPulse();
            break;
    }
}

void SkillTreeButton::SetColor(const Color& c) {
    if (UiImage* image = outline.get()) image->color = c;
    if (UiImage* line = branchLine.get()) line->color = c;
    if (UiImage* image = icon.get()) {
        // Stretches the alpha range from highlightMinAlpha to 1 over the whole of 0 to 1, so the
        // coloured icon fades out fully at the low end of a pulse. With a minimum of 0.4, an alpha
        // of 0.7 gives 0.3 / 0.6 = 0.5. The minimum must be below 1.
        float alpha = std::clamp((c.a - highlightMinAlpha) / (1 - highlightMinAlpha), 0.0f, 1.0f);
        image->color = Color{1, 1, 1, alpha};
    }
}

void SkillTreeButton::Pulse() {
    // A running pulse is left alone, so a second call does not restart it.
    if (pulse_ && pulse_->isRunning()) return;
    Color from = outline ? outline->color : _availableColor;
    Color to = from;
    to.a = highlightMinAlpha;
    Ref<SkillTreeButton> self(this);
    auto updater = std::make_shared<LumoTween::ColorValueUpdater>(from, to, [self](const Color& c) {
        if (SkillTreeButton* button = self.get()) button->SetColor(c);
    });
    pulse_ = LumoTween::Tween::Make(updater, 3, EaseFunctions::easeOutSine);
    pulse_->Loop(LumoTween::LoopType::PingPongEase);
}

void SkillTreeButton::StopPulse() {
    if (pulse_ && pulse_->isRunning()) pulse_->Revert(false);
    pulse_.reset();
}

void SkillTreeButton::Destroyed() { StopPulse(); }

// A bare marker with no fields described: SkillTree::Clear finds blank places by this type.
void SkillTreeBlank::Describe(Type<SkillTreeBlank>& type) { type.Base<Component>(); }
