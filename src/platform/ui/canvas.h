#pragma once
// The root of an interface tree. An overlay canvas covers the screen after every camera has drawn: its rectangle is
// laid out in canvas units, `referenceSize` (256 x 144) at the reference shape, and scaled to the screen between
// matching its width and its height, so the default (match 1, height) is 144 units high on any screen and as wide as
// the screen's shape makes it (192 at 4:3, 336 at 21:9). A world canvas stands where its transform puts it, one
// canvas unit a world unit before the transform's scale, and its rectangle is its own sizeDelta.
//
// Refresh lays out the tree and gathers its graphics in drawing order (parents before children, children in order),
// with what each inherits from groups and masks. A canvas under another canvas is part of that one.

#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/codec.h"
#include "platform/scene/component.h"
#include "platform/ui/rect_transform.h"

class Graphic;
template <class T>
class Type;

enum class CanvasMode { Overlay, World };

template <>
struct EnumNames<CanvasMode> {
    static constexpr std::pair<std::string_view, CanvasMode> list[] = {{"overlay", CanvasMode::Overlay},
                                                                       {"world", CanvasMode::World}};
    static constexpr std::span<const std::pair<std::string_view, CanvasMode>> values{list};
};

class Canvas : public Component {
public:
    static void Describe(Type<Canvas>& type);

    CanvasMode renderMode = CanvasMode::Overlay;
    /// Overlay canvases draw in rising order, and pointers meet the highest first.
    int sortingOrder = 0;
    Vec2 referenceSize{256, 144};
    /// 0 keeps the reference width on the screen, 1 the reference height; between, a blend of the two.
    float match = 1;
    /// World canvases: pixels that text is drawn with per canvas unit (before the transform's scale).
    float pixelsPerUnit = 16;
    /// Overlay canvases: texts start on whole pixels, so that their glyphs stay sharp.
    bool pixelPerfect = true;

    void Created() override;
    void Enabled() override;
    void Disabled() override;

    RectTransform& rectTransform() const;
    /// Pixels per canvas unit: for an overlay, from the screen's size; for a world canvas, `pixelsPerUnit`.
    float scaleFactor() const;
    /// Whether this canvas is a root: no canvas above it.
    bool isRoot() const;

    /// Lays out the tree and gathers the graphics; an overlay takes the screen's size from Input.
    void Refresh();
    /// The graphics in drawing order, as of the last refresh.
    const std::vector<Graphic*>& graphics() const { return graphics_; }
    /// From canvas space to what the batcher writes: screen pixels (origin bottom left) for an overlay, world
    /// space for a world canvas.
    Mat4 canvasToOutput() const;

    /// The point of the canvas (in canvas space) under a screen pixel; none when the canvas cannot be reached there
    /// (a world canvas seen edge on, behind the camera, or without a screen ray).
    std::optional<Vec2> ScreenToCanvas(Vec2 pixel) const;

    /// A screen pixel in an element's own space, through the canvas the element was last gathered into; none when
    /// it is under no canvas or the canvas cannot be reached there.
    static std::optional<Vec2> ScreenToLocal(const RectTransform& element, Vec2 pixel);

    /// Every enabled root canvas, overlays by rising sorting order, then world canvases.
    static std::vector<Canvas*> Roots();
    /// Refreshes every root canvas.
    static void RefreshAll();
    /// How a screen pixel becomes a ray into the world (origin and direction), for world canvases; set by the
    /// drawing side from the camera that shows them. Returns false when there is no such ray.
    using ScreenRay = std::function<bool(Vec2 pixel, Vec3& origin, Vec3& direction)>;
    static void SetScreenRay(ScreenRay ray);

private:
    void Gather(RectTransform& element, const Mat4& toCanvas, ElementState inherited, int& order);

    std::vector<Graphic*> graphics_;
    Vec2 screen_{0};
};
