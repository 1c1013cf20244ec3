/*
 * Copies object positions into a line renderer found once at creation; without one, Frame and
 * SetColors do nothing. The list may change between frames, since the point count is set anew each
 * time.
 */
#include "effects/transforms_line_renderer.h"

#include "platform/scene/type.h"

void TransformsLineRenderer::Describe(Type<TransformsLineRenderer>& type) {
    type.Base<Component>()
        .Field("transforms", &TransformsLineRenderer::transforms)
        .Field("offset", &TransformsLineRenderer::offset)
        .Action("Clear", &TransformsLineRenderer::Clear)
        .Action("SetBothColors", &TransformsLineRenderer::SetBothColors);
}

void TransformsLineRenderer::Created() { lineRenderer = GetComponent<LineRenderer>(); }

void TransformsLineRenderer::SetColors(const Color& startColor, const Color& endColor) {
    if (LineRenderer* line = lineRenderer.get()) {
        line->startColor = startColor;
        line->endColor = endColor;
    }
}

void TransformsLineRenderer::Frame() {
    LineRenderer* line = lineRenderer.get();
    if (!line) return;
    // Must come before the loop, which writes `positions` by list index. A cleared list sets the
    // count to 0.
    line->SetPositionCount(static_cast<int>(transforms.size()));
    for (size_t i = 0; i < transforms.size(); ++i)
        if (GameObject* entry = transforms[i].get()) line->positions[i] = entry->transform().position() + offset;
}
