#pragma once
// A flat ribbon along a curved shape of the object's own: at progress p from 0 to 1 the line passes the local point
// (shapeX(p), shapeY(p), p x length), and its colour runs from `startColor` to `endColor` over the progress window
// `start`..`end`, its alpha scaled by the `alpha` curve. Rebuilt after every frame into the mesh of the object's
// mesh filter, with vertex colours and normals; the number of quads is fixed when the component is created.

#include <memory>

#include "effects/ribbon_mesh.h"
#include "platform/animation/curve.h"
#include "platform/render/mesh_renderer.h"

class BetterLineRenderer : public Component {
public:
    static void Describe(Type<BetterLineRenderer>& type);

    void Created() override;
    void AfterFrame() override;

    /// Ribbon width in world units.
    float thickness = 1;
    /// Faces every pair towards the main camera; otherwise all face `faceDirection`.
    bool alignToCamera = false;
    Curve shapeX, shapeY;
    /// Local z extent.
    float length = 10;
    Color startColor{1, 1, 1, 1}, endColor{1, 1, 1, 1};
    /// Multiplies the alpha at a colour progress.
    Curve alpha;
    /// The progress window over which the colour runs.
    float start = 0, end = 1;
    /// Quads; fixed at creation.
    int numSegments = 10;
    /// The facing without camera alignment; with it, the last camera direction is kept here.
    Vec3 faceDirection{0};

    Ref<MeshFilter> meshFilter;
    std::shared_ptr<Mesh> mesh;
    RibbonMesh buffers;

private:
    Vec3 PointAt(float progress) const;
    Color32 ColorAt(float progress) const;
    bool warned_ = false;
};
