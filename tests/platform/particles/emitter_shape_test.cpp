// Each emitter shape starts particles where it says and sends them the way it says.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/core/random.h"
#include "platform/particles/emitter_shape.h"
#include "platform/particles/particle_modules.h"

namespace {

// Draws 500 starts from each shape in the table and checks them against the rule in its row. The
// rule alone would accept a shape that returns the same valid point over and over, so the spread
// of the starts is checked as well.
TEST(EmitterShapes, StartsLieOnTheShapeAndDirectionsPointAsDocumented) {
    struct Case {
        const char* name;
        EmitterShape shape;
        float thickness;
        std::function<bool(const ShapePoint&)> holds;
    };
    // A direction at most 30 degrees off +z has a z of at least cos 30, about 0.866. The small
    // amount taken off allows for rounding; the rim case adds it back to compare with the exact
    // edge.
    const float r = 2, cosCone = std::cos(30 * Math::Deg2Rad) - 1e-4f;
    auto near = [](float a, float b) { return std::abs(a - b) < 1e-4f; };
    const Case cases[] = {
        {"point", EmitterShape::Point, 1,
         [&](auto& p) { return p.position == Vec3(0) && p.direction == Vec3(0, 0, 1); }},
        {"sphere volume", EmitterShape::Sphere, 1,
         [&](auto& p) {
             // The dot product of two unit vectors is 1 only when they point the same way, so the
             // particle heads straight out from the centre.
             return glm::length(p.position) <= r + 1e-4f && near(glm::dot(glm::normalize(p.position), p.direction), 1);
         }},
        {"sphere surface", EmitterShape::Sphere, 0, [&](auto& p) { return near(glm::length(p.position), r); }},
        {"hemisphere", EmitterShape::Hemisphere, 1,
         [&](auto& p) { return p.position.z >= 0 && p.direction.z >= 0 && glm::length(p.position) <= r + 1e-4f; }},
        {"cone", EmitterShape::Cone, 1,
         [&](auto& p) {
             // Starts lie on the flat base. Comparing only x and y shows that the direction does
             // not lean back towards the axis.
             return p.position.z == 0 && glm::length(p.position) <= r + 1e-4f && p.direction.z >= cosCone &&
                    glm::dot(Vec2(p.position), Vec2(p.direction)) >= -1e-4f;  // leaning outwards
         }},
        {"cone rim", EmitterShape::Cone, 0, [&](auto& p) { return near(p.direction.z, cosCone + 1e-4f); }},
        {"box", EmitterShape::Box, 1,
         [&](auto& p) {
             // A box of size 1, 2, 3 centred on the origin reaches half of that to either side:
             // 0.5, 1 and 1.5.
             return std::abs(p.position.x) <= 0.5f && std::abs(p.position.y) <= 1 && std::abs(p.position.z) <= 1.5f &&
                    p.direction == Vec3(0, 0, 1);
         }},
        {"circle", EmitterShape::Circle, 1,
         [&](auto& p) {
             return p.position.z == 0 && glm::length(p.position) <= r + 1e-4f && p.direction.z == 0 &&
                    p.position.y >= -1e-4f;  // half the arc: the upper half of the circle
         }},
        {"edge", EmitterShape::Edge, 1,
         [&](auto& p) {
             // The edge runs along x and reaches one radius to either side, so from -2 to 2.
             return p.position.y == 0 && p.position.z == 0 && std::abs(p.position.x) <= r &&
                    p.direction == Vec3(0, 0, 1);
         }},
    };
    // A fixed seed gives the same starts on every run, so a failing one can be found again.
    Random::Seed(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShapeModule shape;
        shape.shape = c.shape;
        shape.radius = r;
        // Thickness 1 fills the shape, while 0 leaves only its outer surface or rim.
        shape.radiusThickness = c.thickness;
        shape.angle = 30;
        shape.arc = 180;
        shape.boxSize = {1, 2, 3};
        // The bounds start inside out, so the first point replaces both.
        Vec3 low(1e9f), high(-1e9f);
        for (int i = 0; i < 500; ++i) {
            ShapePoint p = SampleShape(shape);
            ASSERT_TRUE(c.holds(p)) << "at (" << p.position.x << ", " << p.position.y << ", " << p.position.z
                                    << ") going (" << p.direction.x << ", " << p.direction.y << ", " << p.direction.z
                                    << ")";
            ASSERT_NEAR(glm::length(p.direction), 1, 1e-4f);
            low = glm::min(low, p.position);
            high = glm::max(high, p.position);
        }
        // A point puts its starts in one place, so no spread can be asked of it.
        if (c.shape != EmitterShape::Point) {
            EXPECT_GT(glm::length(high - low), 0.5f) << "the starts spread out";
        }
    }
}

TEST(EmitterShapes, TheShapesOffsetAndTurnMoveItsStarts) {
    ShapeModule shape;
    shape.shape = EmitterShape::Point;
    shape.position = {1, 2, 3};
    // Turning by -90 degrees about x takes (0, 0, 1) to (0, 1, 0). The start itself lies at the
    // origin, so only the offset shows in its position.
    shape.rotation = {-90, 0, 0};  // +z turned to face up
    ShapePoint p = SampleShape(shape);
    EXPECT_EQ(p.position, Vec3(1, 2, 3));
    EXPECT_NEAR(p.direction.y, 1, 1e-5f);
}

}  // namespace
