#pragma once
// Feeds the line renderer on its object, every frame, with the world positions of a list of objects (plus `offset`),
// in list order. An entry that has gone leaves its point where it was.

#include <vector>

#include "platform/render/line_renderer.h"
#include "platform/scene/game_object.h"

class TransformsLineRenderer : public Component {
public:
    static void Describe(Type<TransformsLineRenderer>& type);

    void AddTransform(GameObject& object) { transforms.emplace_back(&object); }
    void Clear() { transforms.clear(); }
    /// The first and last entry; null when the list is empty (or the entry has gone).
    GameObject* start() const { return transforms.empty() ? nullptr : transforms.front().get(); }
    GameObject* end() const { return transforms.empty() ? nullptr : transforms.back().get(); }
    void SetColors(const Color& startColor, const Color& endColor);
    void SetBothColors(const Color& color) { SetColors(color, color); }

    void Created() override;
    void Frame() override;

    /// In drawing order.
    std::vector<Ref<GameObject>> transforms;
    /// Added to every world position.
    Vec3 offset{0};
    Ref<LineRenderer> lineRenderer;
};
