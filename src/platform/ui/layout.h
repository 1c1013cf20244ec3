#pragma once
// Automatic layout: sources say how big an element would like to be along an axis (its least, preferred and
// flexible sizes), controllers (layout groups, size fitters) set rectangles from those sizes. Canvas::Refresh runs it
// each time: for x and then y (a wrapped text's height depends on its width), first every source from the leaves up,
// then every controller from the root down, each element placed again as its parent changes.

class RectTransform;

/// A part of an element that has an opinion on its size. Values below 0 give no opinion.
class LayoutSource {
public:
    virtual ~LayoutSource() = default;
    /// Works out the sizes along `axis` (0 x, 1 y); called after the element's children have worked out theirs.
    virtual void CalculateLayout(int /*axis*/) {}
    virtual float minSize(int axis) const = 0;
    virtual float preferredSize(int axis) const = 0;
    virtual float flexibleSize(int axis) const = 0;
    /// Among the sources of one element, an opinion of higher priority wins; of equal priority, the larger value.
    virtual int layoutPriority() const { return 0; }
};

/// A part of an element that sets rectangles: its own (a size fitter) or its children's (a layout group).
class LayoutController {
public:
    virtual ~LayoutController() = default;
    virtual void SetLayout(int axis) = 0;
    /// Fitters run before groups on one element, so a group arranges its children inside the fitted size.
    virtual bool setsOwnSize() const { return false; }
};

namespace Layout {

struct Sizes {
    float min = 0, preferred = 0, flexible = 0;
};

/// The sizes of an element along an axis from all of its enabled sources, as of their last calculation; the
/// preferred size is at least the least size. An element without sources has sizes of 0.
Sizes Of(const RectTransform& element, int axis);

/// Runs the whole layout of a tree whose rectangles have just been placed.
void Run(RectTransform& root);

}  // namespace Layout
