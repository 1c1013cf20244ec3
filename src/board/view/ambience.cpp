/*
 * Eases scene fog, ambient light and sun towards a moving target. Created captures the scene's own
 * values, an environment change from the board view sets the two ends of the blend, and Frame
 * mixes those ends by building progress before easing the live values towards the mix. A missing
 * sun, view or active lighting is tolerated.
 */
#include "board/view/ambience.h"

#include <algorithm>

#include "platform/render/light.h"
#include "platform/render/scene_lighting.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"

namespace {

// The factor is clamped, so a value outside 0 to 1 lands on one of the ends and never overshoots.
Color Blend(const Color& from, const Color& to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

float Blend(float from, float to, float t) { return from + (to - from) * std::clamp(t, 0.0f, 1.0f); }

}  // namespace

void Ambience::Describe(Type<Ambience>& type) {
    type.Base<Component>()
        .Field("changeRate", &Ambience::changeRate)
        .Field("fogStart", &Ambience::fogStart)
        .Field("fogEnd", &Ambience::fogEnd)
        .Field("boardView", &Ambience::boardView)
        .Field("sun", &Ambience::sun);
}

// Both ends of the blend start equal to the scene's values, so until an environment change the
// target is the scene's own look at any blend factor. Fog follows the enabled state from the
// outset.
void Ambience::Created() {
    SceneLighting* air = SceneLighting::Active();
    if (air) {
        air->fog = enabled();
        fogColor = previousFogColor = air->fogColor;
        ambientIntensity = previousAmbientIntensity = air->ambientIntensity;
        sceneAmbientColor = ambientColor = previousAmbientColor = air->ambientColor;
    }
    if (Light* light = sun.get()) {
        sunIntensity = previousSunIntensity = light->intensity;
        sceneSunColor = sunColor = previousSunColor = light->color;
    }
}

void Ambience::Enabled() {
    if (SceneLighting* air = SceneLighting::Active()) air->fog = true;
    if (GameBoardView* view = boardView.get()) view->onChangeEnvironment.Add(this, &Ambience::OnChange);
}

// The handler is removed from the view that boardView holds now, so this has to be the same view
// it was added to on enabling.
void Ambience::Disabled() {
    if (SceneLighting* air = SceneLighting::Active()) air->fog = false;
    if (GameBoardView* view = boardView.get()) view->onChangeEnvironment.Remove(this, &Ambience::OnChange);
}

void Ambience::ChangeEnvironment(const GameBoardView::Environment& to) {
    fogColor = to.fogColor;
    sunIntensity = to.sunIntensity;
    ambientIntensity = to.ambientIntensity;
    // An alpha of 0 marks a colour the environment leaves unset, and the captured scene colour is
    // used. Fog has no such fallback and is taken as given.
    sunColor = to.sunColor.a > 0 ? to.sunColor : sceneSunColor;
    ambientColor = to.ambientColor.a > 0 ? to.ambientColor : sceneAmbientColor;
}

void Ambience::ChangeEnvironment(const GameBoardView::Environment& from, const GameBoardView::Environment& to) {
    previousFogColor = from.fogColor;
    previousSunIntensity = from.sunIntensity;
    previousAmbientIntensity = from.ambientIntensity;
    previousSunColor = from.sunColor.a > 0 ? from.sunColor : sceneSunColor;
    previousAmbientColor = from.ambientColor.a > 0 ? from.ambientColor : sceneAmbientColor;
    // Only the starting end is written above; the one-argument overload fills in the targets with
    // the same alpha rule.
    ChangeEnvironment(to);
}

// With changeRate 0.25 and three rows generated the factor is 0.75, and from four rows on it stays
// at 1. Without a view the targets apply in full.
float Ambience::blend() const {
    const GameBoardView* view = boardView.get();
    if (!view) return 1;
    return std::clamp(changeRate * static_cast<float>(view->environmentRowsGenerated), 0.0f, 1.0f);
}

// Two blends are stacked. With a previous sun of 1, a target of 2 and t at 0.5, the goal is 1.5; a
// light at 1 and a step of 0.02 then moves to 1.01. A step of a second or more reaches the goal at
// once, as Blend clamps it.
void Ambience::Frame() {
    const float t = blend();
    const float step = Time::deltaTime();
    const float targetSun = Blend(previousSunIntensity, sunIntensity, t);
    const float targetAmbient = Blend(previousAmbientIntensity, ambientIntensity, t);
    if (SceneLighting* air = SceneLighting::Active()) {
        air->fogColor = Blend(air->fogColor, Blend(previousFogColor, fogColor, t), step);
        air->ambientColor = Blend(air->ambientColor, Blend(previousAmbientColor, ambientColor, t), step);
        air->fogStart = fogStart;
        air->fogEnd = fogEnd;
        if (std::abs(air->ambientIntensity - targetAmbient) > threshold)
            air->ambientIntensity = Blend(air->ambientIntensity, targetAmbient, step);
    }
    if (Light* light = sun.get()) {
        if (std::abs(light->intensity - targetSun) > threshold)
            light->intensity = Blend(light->intensity, targetSun, step);
        light->color = Blend(light->color, Blend(previousSunColor, sunColor, t), step);
    }
}
