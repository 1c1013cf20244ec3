#pragma once
// The base of the interface's controls: whether it can be used now (its own flag and the groups above it), the state
// that a pointer and the selection give it (normal, highlighted under a pointer, pressed, selected, disabled), and how
// that state shows on its target graphic: a tint that fades, or a sprite of its own for each state.

#include <memory>
#include <span>
#include <string_view>

#include "platform/scene/codec.h"
#include "platform/scene/component.h"
#include "platform/ui/pointer_event.h"
#include "platform/ui/ui_texture.h"

class Graphic;
template <class T>
class Type;

enum class Transition { None, ColorTint, SpriteSwap };

template <>
struct EnumNames<Transition> {
    static constexpr std::pair<std::string_view, Transition> list[] = {
        {"none", Transition::None}, {"color tint", Transition::ColorTint}, {"sprite swap", Transition::SpriteSwap}};
    static constexpr std::span<const std::pair<std::string_view, Transition>> values{list};
};

/// The tint of each state, and seconds (real time) to fade from one to the next.
struct ColorBlock {
    static void Describe(Type<ColorBlock>& type);
    Color normal{1, 1, 1, 1};
    Color highlighted{0.96f, 0.96f, 0.96f, 1};
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color selected{0.96f, 0.96f, 0.96f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    float fadeDuration = 0.1f;
};

/// The sprites of each state for a sprite swap; none keeps the graphic's own.
struct SpriteState {
    static void Describe(Type<SpriteState>& type);
    std::shared_ptr<UiSprite> highlighted, pressed, selected, disabled;
};

class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public SelectHandler {
public:
    static void Describe(Type<Selectable>& type);

    enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

    /// Its own permission to be used; groups above may still forbid it.
    bool interactable = true;
    Transition transition = Transition::ColorTint;
    /// The graphic that shows the state; the one on the same object when not set.
    Ref<Graphic> targetGraphic;
    ColorBlock colors;
    SpriteState spriteState;

    void Created() override;
    void Enabled() override;
    void Disabled() override;
    void Frame() override;

    /// Its own flag and every group above it allow use.
    bool IsInteractable() const;
    State state() const;
    /// Held down by at least one pointer.
    bool isPressed() const { return presses_ > 0; }
    bool isPointerInside() const { return inside_ > 0; }
    /// Makes this the selected object of the event system.
    void Select();

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    /// Shows the state at once (a fade otherwise runs from the last shown tint).
    void ShowState(bool instant);
    bool selected_ = false;

private:
    int presses_ = 0;
    int inside_ = 0;
    std::shared_ptr<UiSprite> ownSprite_;
    bool spriteTaken_ = false;
    Color fadeFrom_{1, 1, 1, 1}, fadeTo_{1, 1, 1, 1};
    float fadeTime_ = 0;
};
