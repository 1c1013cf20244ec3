/*
 * Turns anchors, pivot, offsets and size into a rectangle and a local position. The setters only
 * edit the stored fields; rect() and the transform follow when Place runs. Place takes the
 * parent's rectangle as already worked out, so parents have to be placed before their children.
 */
#include "platform/ui/rect_transform.h"

#include "platform/scene/game_object.h"
#include "platform/scene/type.h"

void RectTransform::Describe(Type<RectTransform>& type) {
    type.Base<Component>()
        .Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("anchoredPosition", &RectTransform::anchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta)
        .Field("pivot", &RectTransform::pivot)
        .Property<Vec2>("offsetMin", &RectTransform::offsetMin, &RectTransform::SetOffsetMin)
        .Property<Vec2>("offsetMax", &RectTransform::offsetMax, &RectTransform::SetOffsetMax)
        .Action("Fill", &RectTransform::Fill);
}

// Moves one corner alone: the size loses what the corner gains, and the shift of the position
// keeps offsetMax() where it was. With pivot 0.5, raising the corner by 10 takes 10 off sizeDelta
// and adds 5 to anchoredPosition.
void RectTransform::SetOffsetMin(Vec2 value) {
    Vec2 offset = value - offsetMin();
    sizeDelta -= offset;
    anchoredPosition += offset * (Vec2(1) - pivot);
}

void RectTransform::SetOffsetMax(Vec2 value) {
    Vec2 offset = value - offsetMax();
    sizeDelta += offset;
    anchoredPosition += offset * pivot;
}

void RectTransform::Fill() {
    anchorMin = Vec2(0);
    anchorMax = Vec2(1);
    anchoredPosition = Vec2(0);
    sizeDelta = Vec2(0);
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    RectTransform* parent = parentRect();
    float parentSize = parent ? parent->rect().size[axis] : 0;
    // The anchors' span already supplies part of the size: 80 asked for in a parent 100 wide, with
    // anchors 0 and 1, stores -20.
    sizeDelta[axis] = size - parentSize * (anchorMax[axis] - anchorMin[axis]);
}

RectTransform* RectTransform::parentRect() const {
    Transform* parent = transform().parent();
    return parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
}

void RectTransform::Place(const Rect& parent) {
    Vec2 lo = parent.min + parent.size * anchorMin;
    Vec2 hi = parent.min + parent.size * anchorMax;
    Vec2 size = hi - lo + sizeDelta;
    Vec2 at = lo + (hi - lo) * pivot + anchoredPosition;
    // Measured from the pivot: size 80 with pivot 0.25 runs from -20 to 60.
    rect_ = {-size * pivot, size};
    placed_ = anchoredPosition;
    Transform& t = transform();
    const Vec3& local = t.localPosition();
    // Layout has no say over z, and an unchanged position is not written again.
    if (local.x != at.x || local.y != at.y) t.SetLocalPosition({at.x, at.y, local.z});
}

void RectTransform::PlaceInParent() {
    if (RectTransform* parent = parentRect())
        Place(parent->rect());
    else
        rect_ = {-sizeDelta * pivot, sizeDelta};
}

Rect RectTransform::canvasRect() const {
    Vec2 lo(1e30f), hi(-1e30f);
    for (int i = 0; i < 4; ++i) {
        Vec2 corner = rect_.min + rect_.size * Vec2(i & 1, i >> 1);
        Vec2 p = Vec2(toCanvas_ * Vec4(corner, 0, 1));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return Rect::FromMinMax(lo, hi);
}
