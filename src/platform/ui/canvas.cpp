/*
 * Lays out interface trees and maps points between screen, canvas and element space. Enabled
 * canvases register in a global list, from which Roots picks and orders the ones that RefreshAll
 * updates. Refresh places the rectangles from the top down, runs the layout groups, then walks the
 * tree in Gather to store each element's matrix and inherited state and to collect the graphics.
 * ScreenToLocal relies on that stored state, so it describes the tree as of the last Refresh.
 */
#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/input/input.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout.h"

namespace {

std::vector<Ref<Canvas>>& Registered() {
    static std::vector<Ref<Canvas>> canvases;
    return canvases;
}

// Holds an empty function until SetScreenRay is called; ScreenToCanvas tests for that, since
// calling an empty std::function throws.
Canvas::ScreenRay& ScreenRayFunction() {
    static Canvas::ScreenRay ray;
    return ray;
}

// Scale applies first, then rotation, then translation: with scale 2, no rotation and position (5,
// 0, 0), the point (1, 0, 0) lands on (7, 0, 0).
Mat4 LocalMatrix(const Transform& t) {
    Mat4 m = glm::translate(Mat4(1), t.localPosition()) * glm::mat4_cast(t.localRotation());
    return glm::scale(m, t.localScale());
}

}  // namespace

void Canvas::Describe(Type<Canvas>& type) {
    type.Base<Component>()
        .Field("renderMode", &Canvas::renderMode)
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("referenceSize", &Canvas::referenceSize)
        .Field("match", &Canvas::match)
        .Field("pixelsPerUnit", &Canvas::pixelsPerUnit)
        .Field("pixelPerfect", &Canvas::pixelPerfect);
}

void Canvas::Created() {
    if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

void Canvas::Enabled() {
    auto& all = Registered();
    std::erase_if(all, [](const Ref<Canvas>& c) { return !c; });
    all.push_back(Ref<Canvas>(this));
}

void Canvas::Disabled() {
    std::erase_if(Registered(), [this](const Ref<Canvas>& c) { return !c || c.get() == this; });
}

RectTransform& Canvas::rectTransform() const {
    RectTransform* rect = GetComponent<RectTransform>();
    if (!rect) rect = &gameObject().AddComponent<RectTransform>();
    return *rect;
}

float Canvas::scaleFactor() const {
    if (renderMode == CanvasMode::World) return pixelsPerUnit;
    Vec2 screen(Input::ScreenWidth(), Input::ScreenHeight());
    if (screen.x <= 0 || screen.y <= 0 || referenceSize.x <= 0 || referenceSize.y <= 0) return 1;
    // Blending logarithms makes equal ratios count equally. If the width ratio is 2 and the height
    // ratio 4, match 0.5 gives 2^1.5, about 2.83, the geometric mean, where a plain average would
    // give 3.
    float byWidth = std::log2(screen.x / referenceSize.x), byHeight = std::log2(screen.y / referenceSize.y);
    return std::exp2(byWidth + (byHeight - byWidth) * match);
}

bool Canvas::isRoot() const {
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (Canvas* above = t->gameObject().GetComponent<Canvas>(); above && above->enabled()) return false;
    return true;
}

void Canvas::Refresh() {
    RectTransform& root = rectTransform();
    if (renderMode == CanvasMode::Overlay) {
        screen_ = Vec2(Input::ScreenWidth(), Input::ScreenHeight());
        root.anchorMin = root.anchorMax = root.pivot = Vec2(0.5f);
        root.anchoredPosition = Vec2(0);
        // On a 1440 x 1080 screen with the default reference and match, the scale is 7.5 and the
        // canvas becomes 192 x 144 units, centred on its origin.
        root.sizeDelta = screen_ / scaleFactor();
        root.Place({-root.sizeDelta * 0.5f, root.sizeDelta});
    } else {
        root.PlaceInParent();
    }
    // A parent's rectangle is set before its children are pushed, so each child is placed in a
    // finished one. The order among siblings does not matter here. A child without a RectTransform
    // ends its branch.
    std::vector<RectTransform*> stack{&root};
    while (!stack.empty()) {
        RectTransform* element = stack.back();
        stack.pop_back();
        Transform& t = element->transform();
        for (size_t i = 0; i < t.childCount(); ++i) {
            GameObject& child = t.GetChild(i).gameObject();
            if (!child.activeSelf()) continue;
            if (auto* rect = child.GetComponent<RectTransform>()) {
                rect->Place(element->rect());
                stack.push_back(rect);
            }
        }
    }
    // Layout runs after the plain placement and before Gather, which reads the final rectangles
    // for its masks.
    Layout::Run(root);

    graphics_.clear();
    int order = 0;
    ElementState top;
    top.canvas = Ref<Canvas>(this);
    Gather(root, Mat4(1), top, order);
}

// `inherited` is passed by value, so what a group or mask changes reaches its own subtree but not
// its siblings. `order` is a reference and keeps counting across the whole tree.
void Canvas::Gather(RectTransform& element, const Mat4& toCanvas, ElementState inherited, int& order) {
    GameObject& object = element.gameObject();
    // Has to precede the canvasRect() call below, which gives the mask area in canvas space.
    element.SetToCanvas(toCanvas);
    if (auto* group = object.GetComponent<CanvasGroup>(); group && group->enabled()) {
        if (group->ignoreParentGroups) {
            inherited.alpha = group->alpha;
            inherited.interactable = group->interactable;
            inherited.blocksRaycasts = group->blocksRaycasts;
        } else {
            // Nested groups multiply: alpha 0.5 inside 0.5 gives 0.25. The two flags can be
            // switched off by a group but not back on, except through ignoreParentGroups.
            inherited.alpha *= group->alpha;
            inherited.interactable = inherited.interactable && group->interactable;
            inherited.blocksRaycasts = inherited.blocksRaycasts && group->blocksRaycasts;
        }
    }
    Mask* mask = object.GetComponent<Mask>();
    bool masks = mask && mask->enabled();
    // The index in graphics_ that this element's first graphic gets; an element without graphics
    // shares the number with whatever is gathered next.
    inherited.order = order;
    element.state() = inherited;
    // Written to the element's state and not to `inherited`, so hiding a mask's own graphic does
    // not hide its children.
    element.state().drawn = !masks || mask->showMaskGraphic;
    for (const auto& component : object.components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (!graphic || !graphic->enabled()) continue;
        graphics_.push_back(graphic);
        ++order;
    }
    // The clip is narrowed after the element's state is stored, so a mask clips its descendants
    // and not itself. Nested masks clip to the overlap of their rectangles.
    if (masks) {
        Rect own = element.canvasRect();
        inherited.clip = inherited.clipped ? inherited.clip.Intersect(own) : own;
        inherited.clipped = true;
    }
    Transform& t = element.transform();
    for (size_t i = 0; i < t.childCount(); ++i) {
        GameObject& child = t.GetChild(i).gameObject();
        if (!child.activeSelf()) continue;
        if (auto* rect = child.GetComponent<RectTransform>())
            Gather(*rect, toCanvas * LocalMatrix(child.transform()), inherited, order);
    }
}

Mat4 Canvas::canvasToOutput() const {
    if (renderMode == CanvasMode::World) return transform().localToWorld();
    float scale = scaleFactor();
    // Overlay canvas space has its origin at the screen's centre: at scale 7.5 on 1440 x 1080, the
    // corner (-96, -72) goes to pixel (0, 0).
    return glm::scale(glm::translate(Mat4(1), Vec3(screen_ * 0.5f, 0)), Vec3(scale, scale, 1));
}

std::optional<Vec2> Canvas::ScreenToCanvas(Vec2 pixel) const {
    if (renderMode == CanvasMode::Overlay) return (pixel - screen_ * 0.5f) / scaleFactor();
    Vec3 origin, direction;
    const ScreenRay& ray = ScreenRayFunction();
    if (!ray || !ray(pixel, origin, direction)) return std::nullopt;
    Mat4 toLocal = transform().worldToLocal();
    // The w of 1 moves the origin with the canvas, while the 0 lets the direction turn and scale
    // without being shifted.
    Vec3 o = Vec3(toLocal * Vec4(origin, 1)), d = Vec3(toLocal * Vec4(direction, 0));
    if (std::abs(d.z) < 1e-6f) return std::nullopt;
    // The canvas is the plane z = 0 in its own space. With o.z = 10 and d.z = -2, t is 5; a
    // negative t means the plane lies behind the ray's start.
    float t = -o.z / d.z;
    if (t < 0) return std::nullopt;
    return Vec2(o + d * t);
}

std::vector<Canvas*> Canvas::Roots() {
    // Overlays by sorting order, then world canvases; among equals, in the order they were enabled.
    std::vector<std::pair<Canvas*, size_t>> roots;
    for (const Ref<Canvas>& ref : Registered())
        if (Canvas* c = ref.get(); c && c->isActiveAndEnabled() && c->isRoot()) roots.emplace_back(c, roots.size());
    // std::sort does not keep the order of equal elements, so the index stored with each canvas
    // settles ties.
    std::sort(roots.begin(), roots.end(), [](const auto& a, const auto& b) {
        if (a.first->renderMode != b.first->renderMode) return a.first->renderMode == CanvasMode::Overlay;
        if (a.first->sortingOrder != b.first->sortingOrder) return a.first->sortingOrder < b.first->sortingOrder;
        return a.second < b.second;
    });
    std::vector<Canvas*> out;
    for (const auto& [canvas, index] : roots) out.push_back(canvas);
    return out;
}

void Canvas::RefreshAll() {
    for (Canvas* canvas : Roots()) canvas->Refresh();
}

void Canvas::SetScreenRay(ScreenRay ray) { ScreenRayFunction() = std::move(ray); }

std::optional<Vec2> Canvas::ScreenToLocal(const RectTransform& element, Vec2 pixel) {
    // Gather stores the root canvas in every element it visits, so an element under a nested
    // canvas is also resolved through the root, which toCanvas() is relative to.
    Canvas* canvas = element.state().canvas.get();
    if (!canvas) return std::nullopt;
    std::optional<Vec2> point = canvas->ScreenToCanvas(pixel);
    if (!point) return std::nullopt;
    return Vec2(glm::inverse(element.toCanvas()) * Vec4(*point, 0, 1));
}
