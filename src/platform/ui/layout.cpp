/*
 * Walks a tree of rectangles to measure and then arrange it, one axis at a time. Calculate visits
 * children before their parent and Control visits the parent first, both passing over inactive
 * children and disabled components. Controllers read the measured sizes through Layout::Of, which
 * merges the opinions of an element's sources. The x axis is finished before y is measured, so
 * heights can depend on final widths.
 */
#include "platform/ui/layout.h"

#include <algorithm>

#include "platform/scene/game_object.h"
#include "platform/ui/rect_transform.h"

namespace {

template <class F>
void ForEachChild(RectTransform& element, F&& visit) {
    Transform& t = element.transform();
    for (size_t i = 0; i < t.childCount(); ++i) {
        GameObject& child = t.GetChild(i).gameObject();
        if (!child.activeSelf()) continue;
        if (auto* rect = child.GetComponent<RectTransform>()) visit(*rect);
    }
}

void Calculate(RectTransform& element, int axis) {
    ForEachChild(element, [axis](RectTransform& child) { Calculate(child, axis); });
    for (const auto& component : element.gameObject().components())
        if (auto* source = dynamic_cast<LayoutSource*>(component.get()); source && component->enabled())
            source->CalculateLayout(axis);
}

void Control(RectTransform& element, int axis) {
    for (int pass = 0; pass < 2; ++pass)
        for (const auto& component : element.gameObject().components())
            if (auto* controller = dynamic_cast<LayoutController*>(component.get());
                controller && component->enabled() && controller->setsOwnSize() == (pass == 0))
                controller->SetLayout(axis);
    ForEachChild(element, [axis](RectTransform& child) {
        // The parent's controllers may just have changed this child's anchors or size, and its own
        // controllers read its rectangle, so it is placed before they run.
        child.PlaceInParent();
        Control(child, axis);
    });
}

}  // namespace

Layout::Sizes Layout::Of(const RectTransform& element, int axis) {
    // Each of the three values: the opinion of the highest priority, the largest among equals.
    float values[3] = {0, 0, 0};
    int priorities[3] = {-1000000, -1000000, -1000000};
    for (const auto& component : element.gameObject().components()) {
        auto* source = dynamic_cast<const LayoutSource*>(component.get());
        if (!source || !component->enabled()) continue;
        float opinions[3] = {source->minSize(axis), source->preferredSize(axis), source->flexibleSize(axis)};
        int priority = source->layoutPriority();
        for (int i = 0; i < 3; ++i) {
            // Skipped value by value, so a source can set the preferred size and leave the rest to
            // others. Preferred sizes of 80 at priority 0 and 50 at priority 1 give 50; at equal
            // priority they give 80.
            if (opinions[i] < 0) continue;
            if (priority > priorities[i] || (priority == priorities[i] && opinions[i] > values[i])) {
                values[i] = opinions[i];
                priorities[i] = priority;
            }
        }
    }
    return {values[0], std::max(values[0], values[1]), values[2]};
}

void Layout::Run(RectTransform& root) {
    for (int axis = 0; axis < 2; ++axis) {
        Calculate(root, axis);
        Control(root, axis);
    }
}
