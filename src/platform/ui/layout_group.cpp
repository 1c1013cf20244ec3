/*
 * Measures and places the children of layout groups, and fits elements to their own content. For
 * each axis CalculateLayout stores a group's sizes in totals_, then SetLayout writes the
 * children's anchors, sizes and positions through SetChildAlongAxis. The linear group reads
 * totals_ back when it shares out space, so the calculation has to come first; the grid works its
 * cells out afresh and needs the final width before its y pass. Positions are measured from the
 * group's top left corner, with y growing downwards until SetChildAlongAxis turns it round.
 */
#include "platform/ui/layout_group.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/ui/rect_transform.h"

void LayoutElement::Describe(Type<LayoutElement>& type) {
    type.Base<Component>()
        .Field("ignoreLayout", &LayoutElement::ignoreLayout)
        .Field("min", &LayoutElement::min)
        .Field("preferred", &LayoutElement::preferred)
        .Field("flexible", &LayoutElement::flexible);
}

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
    type.Base<Component>()
        .Field("padding", &LayoutGroup::padding)
        .Field("childAlignment", &LayoutGroup::childAlignment);
}

// Adds the RectTransform when there is none, so even this const call can change the object.
RectTransform& LayoutGroup::rectTransform() const {
    RectTransform* rect = GetComponent<RectTransform>();
    if (!rect) rect = &gameObject().AddComponent<RectTransform>();
    return *rect;
}

// The children to arrange, in their order under the parent. A LayoutElement takes its child out
// only while it is enabled and has ignoreLayout set.
std::vector<RectTransform*> LayoutGroup::Children() const {
    std::vector<RectTransform*> children;
    Transform& t = transform();
    for (size_t i = 0; i < t.childCount(); ++i) {
        GameObject& child = t.GetChild(i).gameObject();
        if (!child.activeSelf()) continue;
        auto* rect = child.GetComponent<RectTransform>();
        if (!rect) continue;
        auto* element = child.GetComponent<LayoutElement>();
        if (element && element->enabled() && element->ignoreLayout) continue;
        children.push_back(rect);
    }
    return children;
}

// 0 puts content at the start (left or top) and 1 at the end. The y fraction counts upwards, so it
// is turned over to count from the top.
float LayoutGroup::alignmentAlong(int axis) const {
    Vec2 fraction = AlignmentFraction(childAlignment);
    return axis == 0 ? fraction.x : 1 - fraction.y;
}

// `contentSize` leaves out the padding. In a size of 200 with padding of 10 on each side, content
// of 100 leaves 80 over; centred, it starts at 10 + 40 = 50. Content too large gives a negative
// surplus, so when centred it overhangs both ends equally.
float LayoutGroup::StartOffset(int axis, float contentSize) const {
    float surplus = rectTransform().rect().size[axis] - contentSize - paddingAlong(axis);
    return paddingStart(axis) + surplus * alignmentAlong(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
    // Must be stored first: the overload called next reads the size back to allow for the pivot.
    child.sizeDelta[axis] = size;
    SetChildAlongAxis(child, axis, position);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position) {
    // With both anchors on one point, sizeDelta is the size itself. In y, position 10, size 40 and
    // pivot 0.5 give -10 - 20 = -30, as y runs up from the top anchor.
    child.anchorMin = child.anchorMax = Vec2(0, 1);
    float size = child.sizeDelta[axis];
    child.anchoredPosition[axis] = axis == 0 ? position + size * child.pivot.x : -position - size * (1 - child.pivot.y);
}

void LinearLayoutGroup::Describe(Type<LinearLayoutGroup>& type) {
    type.Base<LayoutGroup>()
        .Field("spacing", &LinearLayoutGroup::spacing)
        .Field("childControlWidth", &LinearLayoutGroup::childControlWidth)
        .Field("childControlHeight", &LinearLayoutGroup::childControlHeight)
        .Field("childForceExpandWidth", &LinearLayoutGroup::childForceExpandWidth)
        .Field("childForceExpandHeight", &LinearLayoutGroup::childForceExpandHeight);
}

void HorizontalLayoutGroup::Describe(Type<HorizontalLayoutGroup>& type) { type.Base<LinearLayoutGroup>(); }
void VerticalLayoutGroup::Describe(Type<VerticalLayoutGroup>& type) { type.Base<LinearLayoutGroup>(); }

// A child whose size the group does not control reports its present size as both least and
// preferred, so it is never squeezed. Forced expansion lifts a flexible size of 0 to 1 but leaves
// 3 at 3.
Layout::Sizes LinearLayoutGroup::ChildSizes(const RectTransform& child, int axis) const {
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    Layout::Sizes sizes;
    if (control) {
        sizes = Layout::Of(child, axis);
    } else {
        sizes.min = sizes.preferred = child.sizeDelta[axis];
    }
    if (expand) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

void LinearLayoutGroup::CalculateLayout(int axis) {
    float pad = paddingAlong(axis);
    Layout::Sizes total{pad, pad, 0};
    // True when the axis crosses the direction of stacking: y for a horizontal group, x for a
    // vertical one. Across, the largest child decides; along, the children add up.
    bool across = vertical_ != (axis == 1);
    std::vector<RectTransform*> children = Children();
    for (RectTransform* child : children) {
        Layout::Sizes s = ChildSizes(*child, axis);
        if (across) {
            total.min = std::max(total.min, s.min + pad);
            total.preferred = std::max(total.preferred, s.preferred + pad);
            total.flexible = std::max(total.flexible, s.flexible);
        } else {
            total.min += s.min + spacing;
            total.preferred += s.preferred + spacing;
            total.flexible += s.flexible;
        }
    }
    // Each child added a gap after itself, so the last one comes off. Padding of 20 in all,
    // spacing 5 and three children of 30 give 20 + 3 * 35 - 5 = 120.
    if (!across && !children.empty()) {
        total.min -= spacing;
        total.preferred -= spacing;
    }
    total.preferred = std::max(total.min, total.preferred);
    totals_[axis] = total;
}

void LinearLayoutGroup::SetLayout(int axis) {
    float size = rectTransform().rect().size[axis];
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    float alignment = alignmentAlong(axis);
    bool across = vertical_ != (axis == 1);
    std::vector<RectTransform*> children = Children();
    if (across) {
        float inner = size - paddingAlong(axis);
        for (RectTransform* child : children) {
            Layout::Sizes s = ChildSizes(*child, axis);
            float space = std::clamp(inner, s.min, s.flexible > 0 ? size : s.preferred);
            float start = StartOffset(axis, space);
            // A child that keeps its own size is aligned within its space instead: 30 wide in a
            // space of 50, centred, it moves in by 10.
            if (control)
                SetChildAlongAxis(*child, axis, start, space);
            else
                SetChildAlongAxis(*child, axis, start + (space - child->sizeDelta[axis]) * alignment);
        }
        return;
    }
    const Layout::Sizes& total = totals_[axis];
    float position = paddingStart(axis);
    float perFlexible = 0;
    // Room beyond the preferred total goes to flexible children by weight: 60 over weights 1 and 2
    // makes 20 per unit, so 20 and 40. With no flexible child the whole row shifts by the
    // alignment; the padding is taken off because StartOffset counts it itself.
    float surplus = size - total.preferred;
    if (surplus > 0) {
        if (total.flexible == 0)
            position = StartOffset(axis, total.preferred - paddingAlong(axis));
        else
            perFlexible = surplus / total.flexible;
    }
    // Between the least and preferred totals, all children grow by the same fraction: size 100
    // between 80 and 120 gives 0.5. Equal totals would divide by zero, and 0 serves then, as each
    // child's two sizes are equal too.
    float towardsPreferred = 0;
    if (total.min != total.preferred)
        towardsPreferred = Math::Clamp01((size - total.min) / (total.preferred - total.min));
    for (RectTransform* child : children) {
        Layout::Sizes s = ChildSizes(*child, axis);
        float childSize = Math::Lerp(s.min, s.preferred, towardsPreferred) + s.flexible * perFlexible;
        if (control)
            SetChildAlongAxis(*child, axis, position, childSize);
        else
            SetChildAlongAxis(*child, axis, position + (childSize - child->sizeDelta[axis]) * alignment);
        // Advances by the space allotted, not by the child's own size, so a smaller uncontrolled
        // child still holds its full slot.
        position += childSize + spacing;
    }
}

void GridLayoutGroup::Describe(Type<GridLayoutGroup>& type) {
    type.Base<LayoutGroup>()
        .Field("cellSize", &GridLayoutGroup::cellSize)
        .Field("spacing", &GridLayoutGroup::spacing)
        .Field("fillColumnsFirst", &GridLayoutGroup::fillColumnsFirst)
        .Field("constraint", &GridLayoutGroup::constraint)
        .Field("constraintCount", &GridLayoutGroup::constraintCount);
}

namespace {
// Division rounded up for counts: 7 children in lines of 3 need (7 + 2) / 3 = 3 lines.
int CeilDiv(int a, int b) { return b <= 0 ? a : (a + b - 1) / b; }
}  // namespace

void GridLayoutGroup::CalculateLayout(int axis) {
    int n = static_cast<int>(Children().size());
    int count = std::max(1, constraintCount);
    // Lines are columns on x and rows on y. With no constraint the least width is one column and
    // the preferred width makes a nearly square grid: 10 children ask for 4 columns.
    int lines = 1, preferredLines = 1;
    if (axis == 0) {
        if (constraint == GridConstraint::FixedColumnCount)
            lines = preferredLines = count;
        else if (constraint == GridConstraint::FixedRowCount)
            lines = preferredLines = CeilDiv(n, count);
        else
            preferredLines = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    } else {
        if (constraint == GridConstraint::FixedColumnCount) {
            lines = CeilDiv(n, count);
        } else if (constraint == GridConstraint::FixedRowCount) {
            lines = count;
        } else {
            // The x pass has already settled this width. Spacing is added once because the last
            // column needs no gap: width 200, cells of 60 and spacing 10 give 210 / 70 = 3
            // columns. The 0.001 keeps an exact fit from being rounded down.
            float width = rectTransform().rect().size.x;
            int columns = std::max(1, static_cast<int>(std::floor((width - paddingAlong(0) + spacing.x + 0.001f) /
                                                                  (cellSize.x + spacing.x))));
            lines = CeilDiv(n, columns);
        }
        preferredLines = lines;
    }
    float pad = paddingAlong(axis);
    totals_[axis] = {pad + (cellSize[axis] + spacing[axis]) * lines - spacing[axis],
                     pad + (cellSize[axis] + spacing[axis]) * preferredLines - spacing[axis], 0};
    totals_[axis].preferred = std::max(totals_[axis].min, totals_[axis].preferred);
}

void GridLayoutGroup::SetLayout(int axis) {
    std::vector<RectTransform*> children = Children();
    // The x pass sets only widths, which the children's own x layout needs. Rows and columns
    // depend on the height as well, so the y pass places the children on both axes.
    if (axis == 0) {
        for (RectTransform* child : children) SetChildAlongAxis(*child, 0, 0, cellSize.x);
        return;
    }
    int n = static_cast<int>(children.size());
    Vec2 size = rectTransform().rect().size;
    int columns = 1, rows = 1;
    auto fits = [&](int a) {
        float step = cellSize[a] + spacing[a];
        if (step <= 0) return INT_MAX;
        return std::max(1, static_cast<int>(std::floor((size[a] - paddingAlong(a) + spacing[a] + 0.001f) / step)));
    };
    if (constraint == GridConstraint::FixedColumnCount) {
        columns = std::max(1, constraintCount);
        rows = CeilDiv(n, columns);
    } else if (constraint == GridConstraint::FixedRowCount) {
        rows = std::max(1, constraintCount);
        columns = CeilDiv(n, rows);
    } else {
        columns = fits(0);
        rows = fits(1);
    }
    // Can be 0 only when there are no children, and then the loop that divides by it does not run.
    int perLine = fillColumnsFirst ? rows : columns;
    // Counts only the cells the children fill, so alignment moves the occupied block: with room
    // for 5 columns, 3 children filling by rows use 3 columns and 1 row.
    int usedColumns, usedRows;
    if (fillColumnsFirst) {
        usedRows = std::clamp(rows, 1, std::max(1, n));
        usedColumns = std::clamp(columns, 1, std::max(1, CeilDiv(n, perLine)));
    } else {
        usedColumns = std::clamp(columns, 1, std::max(1, n));
        usedRows = std::clamp(rows, 1, std::max(1, CeilDiv(n, perLine)));
    }
    Vec2 required(usedColumns * cellSize.x + (usedColumns - 1) * spacing.x,
                  usedRows * cellSize.y + (usedRows - 1) * spacing.y);
    Vec2 start(StartOffset(0, required.x), StartOffset(1, required.y));
    for (int i = 0; i < n; ++i) {
        // With 3 per line, child 5 lands in column 2, row 1 when rows fill first, and in column 1,
        // row 2 when columns do.
        int column = fillColumnsFirst ? i / perLine : i % perLine;
        int row = fillColumnsFirst ? i % perLine : i / perLine;
        SetChildAlongAxis(*children[i], 0, start.x + (cellSize.x + spacing.x) * column, cellSize.x);
        SetChildAlongAxis(*children[i], 1, start.y + (cellSize.y + spacing.y) * row, cellSize.y);
    }
}

void ContentSizeFitter::Describe(Type<ContentSizeFitter>& type) {
    type.Base<Component>()
        .Field("horizontalFit", &ContentSizeFitter::horizontalFit)
        .Field("verticalFit", &ContentSizeFitter::verticalFit);
}

void ContentSizeFitter::SetLayout(int axis) {
    FitMode fit = axis == 0 ? horizontalFit : verticalFit;
    if (fit == FitMode::Unconstrained) return;
    auto* rect = GetComponent<RectTransform>();
    if (!rect) return;
    Layout::Sizes sizes = Layout::Of(*rect, axis);
    rect->SetSizeWithCurrentAnchors(axis, fit == FitMode::MinSize ? sizes.min : sizes.preferred);
    // Placed again at once, because a layout group on the same element runs next and reads this
    // rectangle for the room it has.
    rect->PlaceInParent();
}
