/*
 * Tests four ways of drawing lines: a chain of transforms fed to a LineRenderer, several chains
 * merged into one mesh of camera-facing quads, a lightning bolt that scatters and fades such a
 * chain, and a flat line through an object's children. Chain and Point build the points as real
 * objects, because the components read transforms rather than plain positions. Most checks run a
 * frame first and then compare points or vertices with values worked out by hand; the bolt's shape
 * is checked right after Generate, without a frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/custom_line_renderer.h"
#include "effects/lightning.h"
#include "effects/line_renderer_multi.h"
#include "effects/transforms_line_renderer.h"
#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"

namespace {

/// Counts the warnings logged while it lives.
struct WarningCount {
    // The handler holds a pointer to this object, so a WarningCount must not be copied or moved
    // while it lives; the destructor takes the handler out again.
    WarningCount() {
        handler = Log::onMessage().Add(nullptr, [this](const std::string&, const std::string&, LogKind kind) {
            if (kind == LogKind::Warning) ++count;
        });
    }
    ~WarningCount() { Log::onMessage().Remove(handler); }
    int count = 0;
    uint64_t handler;
};

// The position is set after the parent and in world space, so the point lands at the given place
// wherever its parent stands.
GameObject& Point(const Vec3& at, Transform* parent = nullptr) {
    GameObject& point = GameObject::Create("point", parent);
    point.transform().SetPosition(at);
    return point;
}

// The points are separate objects without a parent, so a test can move or destroy one without
// touching the chain's own object.
TransformsLineRenderer& Chain(std::initializer_list<Vec3> points) {
    GameObject& object = GameObject::Create("chain");
    object.AddComponent<LineRenderer>();
    auto& chain = object.AddComponent<TransformsLineRenderer>();
    for (const Vec3& p : points) chain.AddTransform(Point(p));
    return chain;
}

TEST(TransformsLine, FeedsWorldPositionsPlusTheOffsetAndAGoneEntryKeepsItsPoint) {
    World world;
    TransformsLineRenderer& chain = Chain({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    chain.offset = {0, 1, 0};
    world.Frame(1 / 60.0f);
    LineRenderer& line = *chain.lineRenderer;
    ASSERT_EQ(line.positionCount(), 3);
    EXPECT_EQ(line.positions[2], Vec3(2, 1, 0));
    chain.transforms[1]->transform().SetPosition({5, 5, 5});
    Destroy(*chain.transforms[2]);
    // Two frames, so that the destroyed point is really gone by the time the chain is fed again.
    world.Frame(1 / 60.0f);
    world.Frame(1 / 60.0f);
    EXPECT_EQ(line.positions[1], Vec3(5, 6, 5));
    EXPECT_EQ(line.positions[2], Vec3(2, 1, 0)) << "the gone entry's point stays";
    chain.SetBothColors({0, 1, 0, 1});
    EXPECT_EQ(line.endColor, Color(0, 1, 0, 1));
    chain.Clear();
    EXPECT_EQ(chain.end(), nullptr);
    EXPECT_EQ(chain.start(), nullptr);
}

class Multi : public ::testing::Test {
protected:
    // Runs no frame, so the mesh can be looked at only after the test has run one. maxSegments is
    // the room shared by all the chains together, not the room for one chain.
    LineRendererMulti& Make(int maxSegments, std::vector<TransformsLineRenderer*> chains) {
        GameObject& object = GameObject::Create("lines");
        object.AddComponent<MeshFilter>();
        auto& multi = object.AddComponent<LineRendererMulti>();
        multi.width = 2;
        multi.maxSegments = maxSegments;
        for (auto* c : chains) multi.lineRenderers.emplace_back(c);
        return multi;
    }
    // The quads turn towards the main camera, so its place 10 above the origin decides the corners
    // that the tests expect.
    void SetUp() override {
        GameObject& eye = GameObject::Create("camera");
        eye.SetTag("MainCamera");
        eye.transform().SetPosition({0, 10, 0});
        eye.AddComponent<Camera>();
    }
    World world;
};

TEST_F(Multi, ChainsOfThreeAndTwoMakeThreeCameraFacingQuadsOfTheirOwn) {
    auto& multi = Make(3, {&Chain({{0, 0, 0}, {0, 0, 1}, {0, 0, 2}}), &Chain({{5, 0, 0}, {5, 0, 4}})});
    world.Frame(1 / 60.0f);
    const Mesh& mesh = *multi.mesh;
    std::vector<uint32_t> triangles(mesh.indices().begin(), mesh.indices().end());
    // Quad n uses the vertices 4n to 4n + 3 as (0, 3, 1) and (2, 3, 0). The chain of three points
    // gives two quads and the chain of two gives one; no quad joins the chains.
    EXPECT_EQ(triangles, (std::vector<uint32_t>{0, 3, 1, 2, 3, 0, 4, 7, 5, 6, 7, 4, 8, 11, 9, 10, 11, 8}));
    ASSERT_EQ(mesh.vertexCount(), 12u);
    // Seen from above, a line along z spreads along x: side = normalise((p0 - p1) x (camera - p0)).
    EXPECT_EQ(mesh.vertices()[0], Vec3(1, 0, 0));
    EXPECT_EQ(mesh.vertices()[3], Vec3(-1, 0, 1));
    EXPECT_EQ(mesh.uvs()[8], Vec2(0, 1));
    EXPECT_EQ(mesh.uvs()[11], Vec2(1, 0));
    EXPECT_TRUE(mesh.colors().empty());
}

TEST_F(Multi, SegmentsBeyondTheRoomAreLeftOutWithOneWarning) {
    WarningCount warnings;
    // Three segments for a room of two: the first chain takes both, which makes 2 * 6 = 12
    // indices, and the second chain's segment is dropped. The second frame shows that the warning
    // is not repeated.
    auto& multi = Make(2, {&Chain({{0, 0, 0}, {0, 0, 1}, {0, 0, 2}}), &Chain({{5, 0, 0}, {5, 0, 4}})});
    world.Frame(1 / 60.0f);
    world.Frame(1 / 60.0f);
    EXPECT_EQ(warnings.count, 1);
    EXPECT_EQ(multi.mesh->indices().size(), 12u);
    EXPECT_EQ(multi.mesh->vertices()[4], Vec3(1, 0, 1)) << "the first chain's quads are drawn";
}

class Bolt : public ::testing::Test {
protected:
    // Configures the bolt while its object is inactive, because generateOnStart and the other
    // fields have to be set before it starts. No frame is run here.
    Lightning& Make(float length, float density, bool onStart = true) {
        GameObject& object = GameObject::Create("bolt");
        object.SetActive(false);
        object.AddComponent<LineRenderer>();
        auto& line = object.AddComponent<TransformsLineRenderer>();
        auto& bolt = object.AddComponent<Lightning>();
        bolt.length = length;
        bolt.density = density;
        bolt.noiseAmount = 4;
        bolt.noiseFrequency = 0.3f;
        bolt.fadeTime = 1;
        bolt.startColor = {1, 1, 0, 1};
        bolt.endColor = {1, 1, 1, 0.5f};
        bolt.lineRenderer = &line;
        bolt.generateOnStart = onStart;
        object.SetActive(true);
        return bolt;
    }
    std::vector<float> Zs(const Lightning& bolt) {
        std::vector<float> zs;
        for (const auto& point : bolt.lineRenderer->transforms) zs.push_back(point->transform().localPosition().z);
        return zs;
    }
    World world;
};

TEST_F(Bolt, PointsAreLengthTimesDensityTruncatedAndKeepTheirNumberWhenTheLengthChanges) {
    struct Case {
        float length, density;
        std::vector<float> zs;
    };
    // 10 * 1 gives ten points 1 apart. 2.9 * 1 is cut to two points, spaced 2.9 / 2 = 1.45. 1 *
    // 0.5 is cut to none, which must leave an empty chain.
    for (const Case& c : {Case{10, 1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}}, Case{2.9f, 1, {0, 1.45f}}, Case{1, 0.5f, {}}}) {
        Lightning& bolt = Make(c.length, c.density, false);
        bolt.Generate(false);
        std::vector<float> zs = Zs(bolt);
        ASSERT_EQ(zs.size(), c.zs.size()) << c.length << " x " << c.density;
        for (size_t i = 0; i < zs.size(); ++i) EXPECT_NEAR(zs[i], c.zs[i], 1e-4f);
    }
    Lightning& bolt = Make(10, 1, false);
    bolt.Generate(false);
    bolt.length = 20;
    // A length of 20 would ask for twenty points, but with true the ten existing ones are kept and
    // spread out to 20 / 10 = 2 apart.
    bolt.Generate(true);
    std::vector<float> zs = Zs(bolt);
    ASSERT_EQ(zs.size(), 10u);
    for (size_t i = 0; i < zs.size(); ++i) EXPECT_NEAR(zs[i], 2.0f * i, 1e-4f);
}

TEST_F(Bolt, TheStartNeverMovesSidewaysAndTheMiddleMovesMost) {
    Lightning& bolt = Make(10, 1);
    for (int strike = 0; strike < 5; ++strike) {
        bolt.Generate(false);
        const auto& points = bolt.lineRenderer->transforms;
        EXPECT_EQ(points[0]->transform().localPosition().y, 0);
        for (size_t i = 1; i < points.size(); ++i) {
            float t = i / 10.0f;
            // The bound is a tent over the bolt, scaled by the noiseAmount of 4: at most 0.4 at
            // point 1 and 2 at point 5. At point 0 it is zero, hence the exact check above.
            EXPECT_LE(std::abs(points[i]->transform().localPosition().y), std::min(t, 1 - t) * 4 + 1e-4f);
            EXPECT_EQ(points[i]->transform().localPosition().x, 0);
        }
    }
}

TEST_F(Bolt, EachStrikeFadesToTransparentOverTheFadeTime) {
    Lightning& bolt = Make(4, 1, false);
    world.Frame(0.05f);
    LineRenderer& line = *bolt.lineRenderer->lineRenderer;
    EXPECT_EQ(line.startColor.a, 0) << "transparent until the first strike";
    bolt.Generate(false);
    // Ten frames of 0.05 are half the fade time of 1, so the alphas halve: 1 to 0.5 and 0.5 to
    // 0.25. The tolerances leave room for one frame more or less.
    for (int i = 0; i < 10; ++i) world.Frame(0.05f);
    EXPECT_NEAR(line.startColor.a, 0.5f, 0.06f);
    EXPECT_NEAR(line.endColor.a, 0.25f, 0.03f);
    EXPECT_EQ(line.startColor.g, 1);
    bolt.Generate(false);  // back to full strength, a whole fade from now
    world.Frame(0.05f);
    EXPECT_NEAR(line.startColor.a, 0.95f, 0.06f);
    for (int i = 0; i < 25; ++i) world.Frame(0.05f);
    EXPECT_EQ(line.startColor.a, 0);
    EXPECT_EQ(line.endColor.a, 0);
}

TEST(CustomLine, EachPairOfChildrenIsOneFlatQuadOfTheWidth) {
    struct Case {
        bool closeLoop;
        size_t quads;
    };
    // Three children make two pairs; closing the loop adds a third, from the last child back to
    // the first.
    for (const Case& c : {Case{false, 2}, Case{true, 3}}) {
        World world;
        GameObject& object = GameObject::Create("fence");
        object.SetActive(false);
        // The object is away from the origin to show that the mesh is in its local space: the
        // child at world (10, 0, 0) becomes the local origin, and the one at (10, 0, 4) gives z =
        // 4.
        object.transform().SetPosition({10, 0, 0});
        object.AddComponent<MeshFilter>();
        auto& line = object.AddComponent<CustomLineRenderer>();
        line.width = 0.5f;
        line.closeLoop = c.closeLoop;
        for (Vec3 p : {Vec3(10, 0, 0), Vec3(10, 0, 4), Vec3(13, 0, 4)}) Point(p, &object.transform());
        object.SetActive(true);
        world.Frame(1 / 60.0f);
        const Mesh& mesh = *line.mesh;
        ASSERT_EQ(mesh.vertexCount(), 4 * c.quads);
        EXPECT_EQ(mesh.indices().size(), 6 * c.quads);
        // The first segment runs along z from the object's own place: its quad spans x by the width, flat at y 0.
        EXPECT_NEAR(std::abs(mesh.vertices()[0].x - mesh.vertices()[1].x), 0.5f, 1e-5f);
        for (const Vec3& v : mesh.vertices()) EXPECT_EQ(v.y, 0);
        EXPECT_NEAR(mesh.normals()[0].y, 1, 1e-5f) << "faces up";
        EXPECT_NEAR(mesh.vertices()[2].z, 4, 1e-5f);
    }
}

}  // namespace
