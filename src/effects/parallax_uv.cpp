/*
 * Started records the texture offset and the reference's position, and Frame works out the offset
 * afresh from those two, so rounding errors do not build up.
 */
#include "effects/parallax_uv.h"

#include "platform/render/drawable.h"
#include "platform/render/material.h"
#include "platform/scene/type.h"

void ParallaxUv::Describe(Type<ParallaxUv>& type) {
    type.Base<Component>().Field("amount", &ParallaxUv::amount).Field("relativeTo", &ParallaxUv::relativeTo);
}

void ParallaxUv::Started() {
    if (Drawable* renderer = GetComponent<Drawable>()) startOffset = renderer->material().mainTextureOffset;
    if (GameObject* reference = relativeTo.get()) startPosition = Vec2(reference->transform().position());
}

void ParallaxUv::Frame() {
    Drawable* renderer = GetComponent<Drawable>();
    GameObject* reference = relativeTo.get();
    if (!renderer || !reference) return;
    Vec2 moved = Vec2(reference->transform().position()) - startPosition;
    // With amount -0.1, a reference 5 units right of its start shifts the offset by -0.5 in x.
    renderer->material().mainTextureOffset = startOffset + moved * amount;
}
