/*
 * Works out one state from the permission to be used, the counts of pointers pressing and inside,
 * and the selection, and shows it on the target graphic as a tint or a sprite. The pointer and
 * selection handlers update those counts and the flag, then call ShowState. Frame calls it again,
 * so a change that comes with no event, such as a group being forbidden, shows as well, and then
 * moves a running fade on.
 */
#include "platform/ui/selectable.h"

#include <algorithm>

#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_image.h"

void ColorBlock::Describe(Type<ColorBlock>& type) {
    type.Field("normal", &ColorBlock::normal)
        .Field("highlighted", &ColorBlock::highlighted)
        .Field("pressed", &ColorBlock::pressed)
        .Field("selected", &ColorBlock::selected)
        .Field("disabled", &ColorBlock::disabled)
        .Field("fadeDuration", &ColorBlock::fadeDuration);
}

void SpriteState::Describe(Type<SpriteState>& type) {
    type.Field("highlighted", &SpriteState::highlighted)
        .Field("pressed", &SpriteState::pressed)
        .Field("selected", &SpriteState::selected)
        .Field("disabled", &SpriteState::disabled);
}

void Selectable::Describe(Type<Selectable>& type) {
    type.Base<Component>()
        .Field("interactable", &Selectable::interactable)
        .Field("transition", &Selectable::transition)
        .Field("targetGraphic", &Selectable::targetGraphic)
        .Field("colors", &Selectable::colors)
        .Field("spriteState", &Selectable::spriteState)
        .Action("Select", &Selectable::Select);
}

void Selectable::Created() {
    if (!targetGraphic) targetGraphic = Ref<Graphic>(GetComponent<Graphic>());
}

void Selectable::Enabled() { ShowState(true); }

void Selectable::Disabled() {
    // Pointers held or inside are forgotten here; a release or exit that still arrives later stops
    // at zero in its handler.
    presses_ = inside_ = 0;
    if (Graphic* g = targetGraphic.get(); g && transition == Transition::ColorTint) g->tint = colors.normal;
}

bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    const auto* rect = GetComponent<RectTransform>();
    return !rect || rect->state().interactable;
}

Selectable::State Selectable::state() const {
    // The order is the priority: a selected control shows Pressed while held, and Selected, not
    // Highlighted, while a pointer is merely over it.
    if (!IsInteractable()) return State::Disabled;
    if (presses_ > 0) return State::Pressed;
    if (selected_) return State::Selected;
    if (inside_ > 0) return State::Highlighted;
    return State::Normal;
}

void Selectable::ShowState(bool instant) {
    Graphic* g = targetGraphic.get();
    if (!g) return;
    State s = state();
    if (transition == Transition::ColorTint) {
        // Indexed by the number of the state, so the order must match the State enum; the sprite
        // table below has the same rule.
        const Color* tints[] = {&colors.normal, &colors.highlighted, &colors.pressed, &colors.selected,
                                &colors.disabled};
        Color to = *tints[static_cast<int>(s)];
        if (instant || colors.fadeDuration <= 0) {
            g->tint = fadeFrom_ = fadeTo_ = to;
            // Marks the fade as finished, so Frame leaves the tint alone.
            fadeTime_ = colors.fadeDuration;
        } else if (to != fadeTo_) {
            // Starts from the tint on screen, so a change in the middle of a fade does not jump.
            // Only a new target gets here; otherwise the call made each frame would restart the
            // fade for ever.
            fadeFrom_ = g->tint;
            fadeTo_ = to;
            fadeTime_ = 0;
        }
    } else if (transition == Transition::SpriteSwap) {
        auto* image = dynamic_cast<UiImage*>(g);
        if (!image) return;
        // The graphic's own sprite is taken once, before the first swap; later the image may
        // already hold the sprite of a state.
        if (!spriteTaken_) {
            ownSprite_ = image->sprite;
            spriteTaken_ = true;
        }
        const std::shared_ptr<UiSprite>* sprites[] = {&ownSprite_, &spriteState.highlighted, &spriteState.pressed,
                                                      &spriteState.selected, &spriteState.disabled};
        const std::shared_ptr<UiSprite>& chosen = *sprites[static_cast<int>(s)];
        image->sprite = chosen ? chosen : ownSprite_;
    }
}

void Selectable::Frame() {
    ShowState(false);
    Graphic* g = targetGraphic.get();
    // Also returns when the duration is zero, before the division below.
    if (!g || transition != Transition::ColorTint || fadeTime_ >= colors.fadeDuration) return;
    // With a duration of 0.1, a frame of 0.025 seconds moves the tint a quarter of the way; the
    // clamp holds a last step that runs past the end.
    fadeTime_ += World::Current().unscaledDeltaTime();
    g->tint = Color::Lerp(fadeFrom_, fadeTo_, Math::Clamp01(fadeTime_ / colors.fadeDuration));
}

void Selectable::Select() {
    if (EventSystem* system = EventSystem::current()) system->SetSelected(&gameObject());
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    ++presses_;
    Select();
    ShowState(false);
}

void Selectable::OnPointerUp(PointerEventData&) {
    // A press ignored while not interactable still gets its release, so the count must not go
    // below zero: at -1 the next real press would not show.
    presses_ = std::max(0, presses_ - 1);
    ShowState(false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    // Counted even when not interactable, so the highlight is right once use is allowed again.
    // With two pointers inside, one leaving keeps it.
    ++inside_;
    ShowState(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
    inside_ = std::max(0, inside_ - 1);
    ShowState(false);
}

void Selectable::OnSelect() {
    selected_ = true;
    ShowState(false);
}

void Selectable::OnDeselect() {
    selected_ = false;
    ShowState(false);
}
