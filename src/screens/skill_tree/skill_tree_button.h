#pragma once
// One skill's button in the skill tree: an outline, a branch line to the skill before it, the skill's icon over its
// grey icon and a number. Unavailable shows only the grey icon; Available pulses its outline's alpha; LockedIn is
// drawn in the bought colour.

#include <span>
#include <string_view>
#include <utility>

#include "foundation/tween/tween.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/scene/codec.h"
#include "platform/scene/game_object.h"

class Button;
class Text;
class UiImage;
class UiSprite;

class SkillTreeButton : public Component {
public:
    enum class State { Unavailable = 0, Available = 1, LockedIn = 2 };
    static constexpr float highlightMinAlpha = 0.3f;

    static void Describe(Type<SkillTreeButton>& type);

    Color _unavailableColor{0.45f, 0.44f, 0.6f, 1};
    Color _availableColor{1, 0.85f, 0.3f, 1};
    Color lockedInColor{0.48f, 0.88f, 0.35f, 1};
    Ref<UiImage> outline, branchLine, icon, iconGray;
    Ref<Text> text;
    Ref<Button> button;

    const Color& unavailableColor() const { return _unavailableColor; }
    const Color& availableColor() const { return _availableColor; }

    void SetIcons(const UiSprite* sprite, const UiSprite* graySprite);
    void SetText(const std::string& value);
    void SetBranchLineActive(bool active);
    void SetState(State value);
    State GetState() const { return state; }
    void SetColor(const Color& c);
    void Pulse();
    void StopPulse();

    void Destroyed() override;

    State state = State::Unavailable;

private:
    LumoTween::TweenPtr pulse_;
};

/// Marks a blank place of the buff grid, so that a rebuild of the tree clears it with the buttons.
class SkillTreeBlank : public Component {
public:
    static void Describe(Type<SkillTreeBlank>& type);
};

template <>
struct EnumNames<SkillTreeButton::State> {
    static constexpr std::pair<std::string_view, SkillTreeButton::State> list[] = {
        {"Unavailable", SkillTreeButton::State::Unavailable},
        {"Available", SkillTreeButton::State::Available},
        {"LockedIn", SkillTreeButton::State::LockedIn}};
    static constexpr std::span<const std::pair<std::string_view, SkillTreeButton::State>> values{list};
};
