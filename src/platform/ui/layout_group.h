#pragma once
// Layout groups arrange their children (the active ones that do not ignore layout), and a content size fitter sizes
// its own element to what its content asks for. Children of a group are anchored at the group's upper left corner.
// `padding` is left, right, top and bottom, in canvas units.

#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/alignment.h"
#include "platform/ui/layout.h"

class RectTransform;
template <class T>
class Type;

/// Overrides the sizes that other sources give an element; a value below 0 leaves a size to them.
class LayoutElement : public Component, public LayoutSource {
public:
    static void Describe(Type<LayoutElement>& type);

    /// Takes the element out of its parent group's arrangement.
    bool ignoreLayout = false;
    /// Width and height.
    Vec2 min{-1};
    Vec2 preferred{-1};
    Vec2 flexible{-1};

    float minSize(int axis) const override { return min[axis]; }
    float preferredSize(int axis) const override { return preferred[axis]; }
    float flexibleSize(int axis) const override { return flexible[axis]; }
    int layoutPriority() const override { return 1; }
};

class LayoutGroup : public Component, public LayoutSource, public LayoutController {
public:
    static void Describe(Type<LayoutGroup>& type);

    Vec4 padding{0};
    Alignment childAlignment = Alignment::UpperLeft;

    float minSize(int axis) const override { return totals_[axis].min; }
    float preferredSize(int axis) const override { return totals_[axis].preferred; }
    float flexibleSize(int axis) const override { return totals_[axis].flexible; }

protected:
    RectTransform& rectTransform() const;
    std::vector<RectTransform*> Children() const;
    float paddingAlong(int axis) const { return axis == 0 ? padding.x + padding.y : padding.z + padding.w; }
    float paddingStart(int axis) const { return axis == 0 ? padding.x : padding.z; }
    /// The fraction of the free space that goes before the content along an axis (0 at the left or top).
    float alignmentAlong(int axis) const;
    /// Where content of this size (padding not counted) starts, from the left or top edge.
    float StartOffset(int axis, float contentSize) const;
    /// Places a child at a distance from the left or top edge, with a size when given.
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);
    static void SetChildAlongAxis(RectTransform& child, int axis, float position);

    Layout::Sizes totals_[2];
};

/// A row (horizontal) or a column of children, `spacing` apart. With control of the children's size along an axis,
/// the group gives each child its least size, then grows them towards their preferred sizes, then shares what is
/// left by flexible size; without, it only moves them.
class LinearLayoutGroup : public LayoutGroup {
public:
    static void Describe(Type<LinearLayoutGroup>& type);

    float spacing = 0;
    bool childControlWidth = true;
    bool childControlHeight = true;
    /// Children count as flexible (at least 1) along that axis, so they share the group's whole size.
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    void CalculateLayout(int axis) override;
    void SetLayout(int axis) override;

protected:
    explicit LinearLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    Layout::Sizes ChildSizes(const RectTransform& child, int axis) const;
    bool vertical_;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    static void Describe(Type<HorizontalLayoutGroup>& type);
    HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    static void Describe(Type<VerticalLayoutGroup>& type);
    VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

template <>
struct EnumNames<GridConstraint> {
    static constexpr std::pair<std::string_view, GridConstraint> list[] = {
        {"flexible", GridConstraint::Flexible},
        {"fixed column count", GridConstraint::FixedColumnCount},
        {"fixed row count", GridConstraint::FixedRowCount}};
    static constexpr std::span<const std::pair<std::string_view, GridConstraint>> values{list};
};

/// Cells of one size from the upper left, filling rows first (or columns first with `fillColumnsFirst`).
class GridLayoutGroup : public LayoutGroup {
public:
    static void Describe(Type<GridLayoutGroup>& type);

    Vec2 cellSize{20, 20};
    Vec2 spacing{0};
    bool fillColumnsFirst = false;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    void CalculateLayout(int axis) override;
    void SetLayout(int axis) override;
};

enum class FitMode { Unconstrained, MinSize, PreferredSize };

template <>
struct EnumNames<FitMode> {
    static constexpr std::pair<std::string_view, FitMode> list[] = {{"unconstrained", FitMode::Unconstrained},
                                                                    {"min size", FitMode::MinSize},
                                                                    {"preferred size", FitMode::PreferredSize}};
    static constexpr std::span<const std::pair<std::string_view, FitMode>> values{list};
};

class ContentSizeFitter : public Component, public LayoutController {
public:
    static void Describe(Type<ContentSizeFitter>& type);

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayout(int axis) override;
    bool setsOwnSize() const override { return true; }
};
