/*
 * Blends a button's face and drop shadow between two recorded poses. Creation finds the two
 * components and records the poses; from then on each frame writes position, shadow offset and
 * shadow colour from them, weighted by pressedAmount. An outside change to those three values is
 * therefore overwritten until CalculateInitialState records it.
 */
#include "screens/widgets/shadow_button.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

void ShadowButton::Describe(Type<ShadowButton>& type) {
    type.Base<Component>()
        .Field("view", &ShadowButton::view)
        .Field("shadow", &ShadowButton::shadow)
        .Field("pressedAmount", &ShadowButton::pressedAmount)
        .Field("position", &ShadowButton::position)
        .Field("pressedPosition", &ShadowButton::pressedPosition)
        .Field("shadowDistance", &ShadowButton::shadowDistance)
        .Field("pressedShadowDistance", &ShadowButton::pressedShadowDistance)
        .Field("shadowColor", &ShadowButton::shadowColor)
        .Field("pressedShadowColor", &ShadowButton::pressedShadowColor)
        .Action("CalculateInitialState", &ShadowButton::CalculateInitialState);
}

void ShadowButton::Created() {
    if (!view) view = gameObject().GetComponent<RectTransform>();
    if (!shadow) shadow = gameObject().GetComponent<Shadow>();
    if (!view || !shadow) {
        Log::Error("ShadowButton at " + gameObject().path() + " needs a rectangle and a Shadow");
        return;
    }
    CalculateInitialState();
}

// Call it with the button at rest: during a press it would record the half-sunk face as the rest
// pose.
void ShadowButton::CalculateInitialState() {
    RectTransform* face = view.get();
    Shadow* drop = shadow.get();
    if (!face || !drop) return;
    position = face->anchoredPosition;
    // Only the vertical offset moves the face. At (10, 20) with a shadow offset of (4, -6), the
    // pressed face is at (10, 14).
    pressedPosition = position + Vec2(0, drop->effectDistance.y);
    shadowDistance = drop->effectDistance;
    pressedShadowDistance = Vec2(0);
    shadowColor = drop->effectColor;
    pressedShadowColor = Color(shadowColor.r, shadowColor.g, shadowColor.b, 1);
}

void ShadowButton::Frame() {
    RectTransform* face = view.get();
    Shadow* drop = shadow.get();
    if (!face || !drop) return;
    float t = std::clamp(pressedAmount, 0.0f, 1.0f);
    // Face and shadow offset share one weight, so the shadow keeps its height while the face
    // sinks: in that example, at 0.5 the face is at 17 and the offset is -3, still 14.
    face->anchoredPosition = position + (pressedPosition - position) * t;
    drop->effectDistance = shadowDistance + (pressedShadowDistance - shadowDistance) * t;
    drop->effectColor = Color::Lerp(shadowColor, pressedShadowColor, t);
}
