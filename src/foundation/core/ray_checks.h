#pragma once
// Physics probes that content places on objects: a ray, a flat ray or a flat circle cast from the object along its
// right axis (or that axis as it stood when the probe was created, with keepStartDirection). The flat probes work in
// the xy-plane, on the x and y parts of the position and direction, and keep up to maxHits hits. A layer mask of 0
// sees nothing.

#include <cstdint>
#include <vector>

#include "platform/physics/physics.h"
#include "platform/scene/component.h"

class RayCheck : public Component {
public:
    static void Describe(Type<RayCheck>& type);

    void Created() override;

    /// Casts over `distance`; stores the first hit in hitInfo. True when something was hit.
    bool Check();
    /// The same into the caller's record.
    bool Check(Hit& hit) const;
    Vec3 direction() const;
    /// Position + direction x distance.
    Vec3 end() const;

    float distance = 1;
    uint32_t layerMask = 0;
    bool keepStartDirection = false;
    Hit hitInfo;
    Vec3 startDirection{0};
};

/// The common part of the flat probes.
class Check2d : public Component {
public:
    static void Describe(Type<Check2d>& type);

    void Created() override;

    /// Casts and fills hitInfo; the number of hits.
    int Check() { return Check(hitInfo); }
    int Check(std::vector<Hit2D>& hits) const;
    /// Entry 0 of hitInfo: an empty hit before any check found one.
    Hit2D firstHit() const { return hitInfo.empty() ? Hit2D{} : hitInfo.front(); }
    /// Position + direction x distance, in x and y.
    Vec2 end() const;

    float distance = 1;
    uint32_t layerMask = 0;
    bool keepStartDirection = false;
    int maxHits = 10;
    /// Made when created, with maxHits entries.
    std::vector<Hit2D> hitInfo;
    Vec3 startDirection{0};

protected:
    /// 0 for a ray.
    virtual float castRadius() const { return 0; }
    Vec2 direction() const;
};

class RayCheck2d : public Check2d {
public:
    static void Describe(Type<RayCheck2d>& type);
};

/// With the fresh distance of 0 it tests the circle where it stands.
class CircleCheck2d : public Check2d {
public:
    static void Describe(Type<CircleCheck2d>& type);
    CircleCheck2d() { distance = 0; }

    float radius = 1;

protected:
    float castRadius() const override { return radius; }
};
