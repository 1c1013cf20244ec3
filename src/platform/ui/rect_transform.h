#pragma once
// The rectangle of an interface element, anchored in its parent's rectangle. The anchors are fractions of the
// parent's rectangle (0 left or bottom, 1 right or top); between them the element stretches, and `sizeDelta` is what
// it adds to the anchors' span. The pivot (fractions of the element's own rectangle) is the point that stands
// `anchoredPosition` away from the anchors' pivot point, and the point about which the transform scales and turns.
//
// Layout writes the object's local position (x and y) from these values, so an element is moved through
// `anchoredPosition`; its local scale and rotation are kept as they are.

#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/ui/rect.h"

template <class T>
class Type;
class Canvas;

/// What an element inherits from the groups and masks above it, as of its canvas's last refresh.
struct ElementState {
    Ref<Canvas> canvas;  ///< empty for an element that is under no canvas
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool clipped = false;
    bool drawn = true;  ///< false for the graphic of a mask that hides it
    Rect clip;          ///< in canvas units, when clipped
    int order = 0;      ///< draw order within the canvas
};

class RectTransform : public Component {
public:
    static void Describe(Type<RectTransform>& type);

    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 anchoredPosition{0};
    Vec2 sizeDelta{20, 20};
    Vec2 pivot{0.5f};

    /// The rectangle in the element's own space (the pivot at the origin), in canvas units, as of the last layout.
    const Rect& rect() const { return rect_; }
    /// The rectangle's corners relative to the anchors: lower left and upper right.
    Vec2 offsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    Vec2 offsetMax() const { return anchoredPosition + sizeDelta * (Vec2(1) - pivot); }
    void SetOffsetMin(Vec2 value);
    void SetOffsetMax(Vec2 value);
    /// Stretches over the whole parent: anchors at the corners, no offsets.
    void Fill();
    /// Sets the size along an axis (0 x, 1 y) keeping the anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);

    /// The rectangle of the parent element; null when the parent is no interface element.
    RectTransform* parentRect() const;

    /// Works out `rect()` from the parent's rectangle (in the parent's own space) and places the transform.
    void Place(const Rect& parentRect);
    /// The same with the parent's rectangle as of its last layout; a root keeps its rectangle's size.
    void PlaceInParent();

    /// From the element's own space to its canvas's space, as of the last layout.
    const Mat4& toCanvas() const { return toCanvas_; }
    void SetToCanvas(const Mat4& m) { toCanvas_ = m; }
    /// `anchoredPosition` as of the last placing: what toCanvas() reflects.
    Vec2 placedAnchoredPosition() const { return placed_; }
    const ElementState& state() const { return state_; }
    ElementState& state() { return state_; }
    /// The element's rectangle in its canvas's space: the box around its four corners.
    Rect canvasRect() const;

private:
    Rect rect_;
    Vec2 placed_{0};
    ElementState state_;
    Mat4 toCanvas_{1};
};
