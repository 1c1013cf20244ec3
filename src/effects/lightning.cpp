/*
 * Strikes a bolt by scattering a row of child points sideways and fading the line drawn through
 * them. Generate restarts the fade, makes or re-spaces the points along local z, and calls
 * Randomize for their y offsets. Frame then turns the remaining fade time into the line's alpha.
 */
#include "effects/lightning.h"

#include <algorithm>

#include "platform/core/noise.h"
#include "platform/core/random.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"

void Lightning::Describe(Type<Lightning>& type) {
    type.Base<Component>()
        .Field("startColor", &Lightning::startColor)
        .Field("endColor", &Lightning::endColor)
        .Field("length", &Lightning::length)
        .Field("density", &Lightning::density)
        .Field("noiseAmount", &Lightning::noiseAmount)
        .Field("noiseFrequency", &Lightning::noiseFrequency)
        .Field("fadeTime", &Lightning::fadeTime)
        .Field("lineRenderer", &Lightning::lineRenderer)
        .Field("generateOnStart", &Lightning::generateOnStart)
        .Property("numSegments", [](const Lightning& l) { return l.numSegments; })
        .Action("Generate", &Lightning::Generate)
        .Action("Randomize", &Lightning::Randomize);
}

void Lightning::Created() {
    // Finished at once, so the bolt is transparent until the first strike.
    fade = &gameObject().AddComponent<DelayBehaviour>();
    fade->Action(fadeTime, {});
    fade->Finish();
}

void Lightning::Started() {
    if (generateOnStart) Generate(false);
}

void Lightning::Generate(bool changeLength) {
    if (DelayBehaviour* countdown = fade.get()) countdown->Reset(0);
    // The first fill already uses the current length, so UpdateLength matters only for later
    // strikes.
    if (!filled)
        FillTransforms();
    else if (changeLength)
        UpdateLength();
    Randomize();
}

void Lightning::FillTransforms() {
    TransformsLineRenderer* line = lineRenderer.get();
    // The fraction is cut off: length 2.5 at density 3 gives 7 points.
    numSegments = static_cast<int>(length * density);
    if (line) line->Clear();
    for (int i = 0; i < numSegments; ++i) {
        GameObject& point = GameObject::Create("bolt point", &transform());
        point.transform().SetLocalPosition({0, 0, static_cast<float>(i) / numSegments * length});
        if (line) line->AddTransform(point);
    }
    filled = true;
}

// Re-spaces the existing points without changing their number: 4 points stretched from length 4 to
// 8 move from z 0, 1, 2, 3 to 0, 2, 4, 6.
void Lightning::UpdateLength() {
    TransformsLineRenderer* line = lineRenderer.get();
    if (numSegments <= 0 || !line) return;
    size_t n = std::min(static_cast<size_t>(numSegments), line->transforms.size());
    for (size_t i = 0; i < n; ++i)
        if (GameObject* point = line->transforms[i].get())
            point->transform().SetLocalPosition({0, 0, static_cast<float>(i) / numSegments * length});
}

void Lightning::Randomize() {
    // Lets Randomize be called before any Generate.
    if (transform().childCount() == 0) FillTransforms();
    TransformsLineRenderer* line = lineRenderer.get();
    if (!line) return;
    // One random value serves the whole strike: it moves all points to another stretch of the
    // noise together, so neighbours still sample nearby values.
    float r = Random::Value();
    float now = static_cast<float>(Time::time());
    float count = static_cast<float>(line->transforms.size());
    for (size_t i = 0; i < line->transforms.size(); ++i) {
        GameObject* point = line->transforms[i].get();
        if (!point) continue;
        float t = i / count;
        float noise = Noise::Perlin(0, (t + 1000 * r + now) / noiseFrequency);
        // The factor min(t, 1 - t) holds the first point at 0 and allows the widest swing
        // mid-bolt: t 0.5, noiseAmount 2 and noise 0.75 give 0.5.
        SetPosition(*point, std::min(t, 1 - t) * noiseAmount * (2 * noise - 1));
    }
}

void Lightning::SetPosition(GameObject& section, float randomY) {
    Vec3 p = section.transform().localPosition();
    section.transform().SetLocalPosition({p.x, randomY, p.z});
}

void Lightning::Frame() {
    TransformsLineRenderer* line = lineRenderer.get();
    DelayBehaviour* countdown = fade.get();
    if (!line || !countdown) return;
    float s = Math::Clamp01(countdown->secondsNormalized());
    Color from = startColor, to = endColor;
    // Scales each end's own alpha, so a start alpha of 0.8 is 0.4 halfway through the fade.
    from.a = Math::Lerp(0, startColor.a, s);
    to.a = Math::Lerp(0, endColor.a, s);
    line->SetColors(from, to);
}
