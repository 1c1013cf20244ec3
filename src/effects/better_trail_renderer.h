#pragma once
// A fading ribbon behind a moving object: every `distancePerSection` of travel it drops a point that lives
// `lifetime` seconds of scaled time, and after every frame it draws one quad from each held point to the next and
// from the newest to the object, coloured by `gradient` over each point's age (0 fresh, 1 expired) with the alpha
// times `alpha`. It holds at most `maxSegments` points, fixed at creation. The player's trail reads `empty`.

#include <memory>
#include <vector>

#include "effects/ribbon_mesh.h"
#include "platform/animation/gradient.h"
#include "platform/render/mesh_renderer.h"

class BetterTrailRenderer : public Component {
public:
    static void Describe(Type<BetterTrailRenderer>& type);

    struct TrailPoint {
        Vec3 position{0};    ///< world
        float lifetime = 0;  ///< remaining seconds
        Vec3 direction{0};   ///< travel direction when dropped
    };

    /// True while no point is held; recomputed after every frame in which points were held.
    bool empty() const { return empty_; }
    void SetEmpty(bool value) { empty_ = value; }

    void Created() override;
    void Started() override;
    void AfterFrame() override;

    float thickness = 1;
    bool alignToCamera = false;
    /// Travel between dropped points, in world units.
    float distancePerSection = 1;
    /// Seconds a point lives.
    float lifetime = 1;
    /// Colour over a point's age, 0..1.
    Gradient gradient;
    /// Multiplies the gradient's alpha.
    float alpha = 0;
    /// Points held at most; fixed at creation.
    int maxSegments = 10;
    Vec3 faceDirection{0, 1, 0};

    /// Oldest first.
    std::vector<TrailPoint> points;
    float distanceTraveled = 0;
    Vec3 direction{0};
    Vec3 previousPosition{0};

    Ref<MeshFilter> meshFilter;
    std::shared_ptr<Mesh> mesh;
    RibbonMesh buffers;

private:
    bool empty_ = true;
};
