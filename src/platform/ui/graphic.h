#pragma once
// The base of everything the interface draws: a colour, whether pointers hit it, and the triangles it makes in its
// element's rectangle. A graphic needs a RectTransform on its object (added when missing). Controls tint a graphic
// for their states (pressed, disabled) through `tint`, which multiplies `color`.

#include <memory>

#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/ui/ui_mesh.h"
#include "platform/ui/ui_texture.h"

class RectTransform;
template <class T>
class Type;

class Graphic : public Component {
public:
    static void Describe(Type<Graphic>& type);

    Color color{1, 1, 1, 1};
    bool raycastTarget = true;
    Color tint{1, 1, 1, 1};

    void Created() override;

    RectTransform& rectTransform() const;
    /// The colour its vertices take: `color` times `tint`.
    Color drawColor() const;

    /// Fills `mesh` with the triangles of the graphic in its element's space; `pixelsPerUnit` is how many pixels one
    /// canvas unit covers where it is drawn (for sharp text and pixel snapping). The base draws nothing.
    virtual void Populate(UiMesh& mesh, float pixelsPerUnit);
    /// Populate, then every enabled mesh effect on the object in order.
    void BuildMesh(UiMesh& mesh, float pixelsPerUnit);
    /// The texture the triangles sample; null for plain colour.
    virtual std::shared_ptr<UiTexture> texture() const { return nullptr; }
    /// Whether the batcher moves the graphic onto whole pixels on a pixel-perfect overlay (texts do).
    virtual bool snapsToPixels() const { return false; }
    /// Whether a point of the element's space hits the graphic; the base takes its whole rectangle.
    virtual bool Hit(Vec2 local) const;
};

/// Changes a graphic's triangles after it made them (shadows, outlines). Effects on one object run in order.
class MeshEffect : public Component {
public:
    static void Describe(Type<MeshEffect>& type);
    virtual void Modify(UiMesh& mesh) = 0;
};

/// A copy of the triangles behind them, moved by `effectDistance` (canvas units) in `effectColor`.
class Shadow : public MeshEffect {
public:
    static void Describe(Type<Shadow>& type);

    Color effectColor{0, 0, 0, 0.5f};
    Vec2 effectDistance{1, -1};
    /// Multiplies the effect's alpha by each vertex's own alpha.
    bool useGraphicAlpha = true;

    void Modify(UiMesh& mesh) override;

protected:
    /// Appends `original` to `mesh`; with an offset, moved by it and in the effect's colour.
    void Append(UiMesh& mesh, const UiMesh& original, const Vec2* offset) const;
};

/// Eight shadows around the triangles, `effectDistance` away (x and y): a thick outline of even width.
class Outline : public Shadow {
public:
    static void Describe(Type<Outline>& type);
    void Modify(UiMesh& mesh) override;
};
