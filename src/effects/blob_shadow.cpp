/*
 * Compares an object's position, colour and size with the values last announced and raises
 * onChange when a watched one differs. Enabling registers the shadow with the shared renderer and
 * disabling removes it; both do without a renderer if there is none.
 */
#include "effects/blob_shadow.h"

#include "effects/blob_shadow_renderer.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"

namespace {
/// Equal within the platform's tolerance for vectors and colours.
bool Near(const Vec4& a, const Vec4& b) {
    // The limit applies to the squared distance, so it means about 0.00001 apart.
    Vec4 d = a - b;
    return glm::dot(d, d) < 1e-10f;
}
}  // namespace

void BlobShadow::Describe(Type<BlobShadow>& type) {
    type.Base<Component>()
        .Field("color", &BlobShadow::color)
        .Field("size", &BlobShadow::size)
        .Field("dynamicPosition", &BlobShadow::dynamicPosition)
        .Field("dynamicColor", &BlobShadow::dynamicColor)
        .Field("dynamicSize", &BlobShadow::dynamicSize);
}

void BlobShadow::Enabled() {
    if (BlobShadowRenderer* renderer = BlobShadowRenderer::instance()) renderer->RegisterShadow(*this);
    // Runs after registration, so a change found here is raised by a shadow that is already
    // registered.
    CheckChange();
}

void BlobShadow::Frame() { CheckChange(); }

void BlobShadow::Disabled() {
    // No unregistering takes place while the world is shutting down.
    if (World::Current().quitting()) return;
    if (BlobShadowRenderer* renderer = BlobShadowRenderer::instance()) renderer->UnregisterShadow(*this);
}

void BlobShadow::CheckChange() {
    Vec3 position = transform().position();
    // If position and colour change together, only the position is announced and stored; the
    // colour still differs from its stored value and is found in a later frame.
    if (dynamicPosition && !Near(Vec4(position, 0), Vec4(previousPosition, 0))) {
        previousPosition = position;
        onChange.Raise(*this);
    } else if (dynamicColor && !Near(color.vec(), previousColor.vec())) {
        previousColor = color;
        onChange.Raise(*this);
    } else if (dynamicSize && size != previousSize) {
        previousSize = size;
        onChange.Raise(*this);
    }
}
