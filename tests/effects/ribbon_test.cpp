/*
 * Builds small ribbons with the line, trail and particle renderers and compares their meshes with
 * values worked out by hand. Each ribbon is set up on an inactive object and then activated. The
 * line and particle tests call AfterFrame themselves, so no time passes and particle lives stay as
 * emitted, while the trail tests go through World::Frame, because trail points drop and age with
 * the frames. A mesh holds two vertices for each cross-section and two triangles for each quad,
 * and the vertex numbers in the checks follow from that.
 */
#include <gtest/gtest.h>

#include <vector>

#include "effects/better_line_renderer.h"
#include "effects/better_trail_renderer.h"
#include "effects/particle_line_renderer.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"

namespace {

void ExpectNear(const Vec3& got, const Vec3& want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-4f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-4f) << what;
    EXPECT_NEAR(got.z, want.z, 1e-4f) << what;
}

/// The triangles of a mesh that draw something (not the (0, 0, 0) fillers).
size_t DrawnTriangles(const Mesh& mesh) {
    auto indices = mesh.indices();
    size_t drawn = 0;
    // A triangle with any area names three different vertices, so at least one index is above 0
    // and the OR is not 0: {0, 1, 2} gives 3. Only the {0, 0, 0} filler adds nothing.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) drawn += (indices[i] | indices[i + 1] | indices[i + 2]) ? 1 : 0;
    return drawn;
}

// Makes a ribbon of type T next to a mesh filter, in a World that must already exist. The object
// stays inactive while `setUp` fills in the fields, so whatever runs on activation sees the final
// values. `setUp` is a plain function pointer: a lambda fits only if it captures nothing, and null
// keeps the defaults.
template <class T>
T& Ribbon(const char* name, void (*setUp)(T&) = nullptr) {
    GameObject& object = GameObject::Create(name);
    object.SetActive(false);
    object.AddComponent<MeshFilter>();
    T& ribbon = object.AddComponent<T>();
    if (setUp) setUp(ribbon);
    object.SetActive(true);
    return ribbon;
}

TEST(BetterLine, OneSegmentIsTwoPairsAlongTheShapeWithTheEndDirectionFromHalfway) {
    World world;
    auto& line = Ribbon<BetterLineRenderer>("line", [](BetterLineRenderer& l) {
        l.numSegments = 1;
        l.faceDirection = {0, 1, 0};
        l.startColor = {1, 0, 0, 1};
        l.endColor = {0, 0, 1, 1};
        l.alpha = Curve::Constant(1);
        l.shapeX = Curve::Linear(0, 0, 1, 2);  // bends right by 2 over the length
    });
    line.AfterFrame();
    const Mesh& mesh = *line.mesh;
    ASSERT_EQ(mesh.vertexCount(), 4u);
    // Along (2, 0, 10): the side is normalise(line x up), half a unit each way.
    Vec3 side = glm::normalize(glm::cross(Vec3(2, 0, 10), Vec3(0, 1, 0))) * 0.5f;
    // (2, 0, 10) x (0, 1, 0) = (-10, 0, 2), of length about 10.2, so `side` is about (-0.49, 0,
    // 0.10) and vertex 0 lies at (0.49, 0, -0.10).
    ExpectNear(mesh.vertices()[0], -side, "start, first side");
    ExpectNear(mesh.vertices()[1], side, "start, second side");
    ExpectNear(mesh.vertices()[2], Vec3(2, 0, 10) - side, "end");
    ExpectNear(mesh.vertices()[3], Vec3(2, 0, 10) + side, "end");
    std::vector<uint32_t> quad(mesh.indices().begin(), mesh.indices().end());
    // The two triangles run along their shared edge 1-2 in opposite directions, which gives both
    // the same winding.
    EXPECT_EQ(quad, (std::vector<uint32_t>{0, 1, 2, 2, 1, 3}));
    EXPECT_EQ(mesh.colors()[0], Color32(255, 0, 0, 255));
    EXPECT_EQ(mesh.colors()[3], Color32(0, 0, 255, 255));
    ExpectNear(mesh.normals()[2], {0, 1, 0}, "normals are the facing");
}

// Colour and alpha are both read at the progress within the window, not along the whole line. Pair
// 3 stands at 0.75, which is (0.75 - 0.5) / (1 - 0.5) = 0.5 of the window: colour 127.5 becomes
// 127, and alpha 0.75 gives 191.25, so 191. Pairs before the window are clamped to its start.
TEST(BetterLine, ColoursRunOverTheWindowAndAreTruncatedToBytes) {
    World world;
    auto& line = Ribbon<BetterLineRenderer>("window", [](BetterLineRenderer& l) {
        l.numSegments = 4;
        l.faceDirection = {0, 1, 0};
        l.startColor = {0, 0, 0, 1};
        l.endColor = {1, 1, 1, 1};
        l.alpha = Curve::Linear(0, 1, 1, 0.5f);
        l.start = 0.5f;
        l.end = 1;
    });
    line.AfterFrame();
    // Pairs at progress 0, 0.25, 0.5, 0.75 and the end pair, which takes colour 1 directly.
    struct Case {
        size_t pair;
        Color32 color;
    };
    for (const Case& c : {Case{0, {0, 0, 0, 255}}, Case{1, {0, 0, 0, 255}}, Case{2, {0, 0, 0, 255}},
                          Case{3, {127, 127, 127, 191}}, Case{4, {255, 255, 255, 127}}}) {
        EXPECT_EQ(line.mesh->colors()[2 * c.pair], c.color) << "pair " << c.pair;
        EXPECT_EQ(line.mesh->colors()[2 * c.pair + 1], c.color) << "pair " << c.pair;
    }
    // Four segments of two triangles: those before the window are still drawn, in the start
    // colour.
    EXPECT_EQ(DrawnTriangles(*line.mesh), 8u);
}

TEST(BetterLine, WithoutFacingItIsFlatAndWithTheCameraItKeepsTheLastDirection) {
    World world;
    auto& flat = Ribbon<BetterLineRenderer>("flat");
    flat.AfterFrame();
    // The side is a cross product with the facing, so a zero facing puts both vertices of a pair
    // on the same spot.
    EXPECT_EQ(flat.mesh->vertices()[0], flat.mesh->vertices()[1]) << "zero facing: zero width";

    GameObject& eye = GameObject::Create("camera");
    eye.SetTag("MainCamera");
    eye.transform().SetPosition({0, 10, 0});
    eye.AddComponent<Camera>();
    auto& facing = Ribbon<BetterLineRenderer>("facing", [](BetterLineRenderer& l) { l.alignToCamera = true; });
    facing.AfterFrame();
    // Camera (0, 10, 0) minus line end (0, 0, 10). The difference is stored in faceDirection
    // without being normalised, and the normals checked below carry the same length.
    ExpectNear(facing.faceDirection, Vec3(0, 10, -10), "towards the camera from the end");
    facing.alignToCamera = false;
    facing.AfterFrame();
    ExpectNear(facing.mesh->normals()[0], Vec3(0, 10, -10), "the last camera direction stays");
}

class Trail : public ::testing::Test {
protected:
    // Makes a trail and runs one frame, so that later movement is measured from where the object
    // stands. The values pass through statics because the set-up lambda must convert to a function
    // pointer and so cannot capture the parameters. They are assigned on each call, before Ribbon
    // reads them.
    BetterTrailRenderer& Make(float lifetime, int maxSegments) {
        static float life;
        static int segments;
        life = lifetime, segments = maxSegments;
        auto& trail = Ribbon<BetterTrailRenderer>("trail", [](BetterTrailRenderer& t) {
            t.lifetime = life;
            t.maxSegments = segments;
            t.alpha = 1;
        });
        world.Frame(kStep);  // starts it where it stands
        return trail;
    }
    void MoveAndFrame(BetterTrailRenderer& trail, float dz) {
        trail.transform().Translate({0, 0, dz});
        world.Frame(kStep);
    }

    // A power of two, so float sums of steps are exact: a life of 3 * kStep reaches exactly 0
    // after three frames, which the ageing test relies on.
    static constexpr float kStep = 1 / 32.0f;
    World world;
};

TEST_F(Trail, TravelDropsAPointPerSectionAndForgetsTheSurplus) {
    BetterTrailRenderer& trail = Make(10, 10);
    EXPECT_TRUE(trail.empty());
    MoveAndFrame(trail, 2.5f);
    ASSERT_EQ(trail.points.size(), 1u);
    EXPECT_FALSE(trail.empty());
    MoveAndFrame(trail, 0.6f);  // a carried-over 1.5 would have dropped one here
    EXPECT_EQ(trail.points.size(), 1u);
    MoveAndFrame(trail, 0.6f);
    EXPECT_EQ(trail.points.size(), 2u);
    ExpectNear(trail.points[1].direction, {0, 0, 1}, "travel direction");
    // One quad per point: point to point, and the newest to the head at the object.
    EXPECT_EQ(DrawnTriangles(*trail.mesh), 4u);
    // The mesh is in the object's own space. The object stands at z = 3.7 by now, yet the head
    // pair lies evenly about the local origin, so its two vertices add up to zero.
    ExpectNear(trail.mesh->vertices()[4] + trail.mesh->vertices()[5], Vec3(0), "head pair at the object");
}

TEST_F(Trail, StandingStillItsPointsAgeOutAndTheMeshEmptiesTheBuildAfter) {
    BetterTrailRenderer& trail = Make(3 * kStep, 10);
    trail.gradient = Gradient(std::vector<Gradient::ColorKey>{{{1, 1, 1, 1}, 0}, {{0, 0, 0, 1}, 1}},
                              std::vector<Gradient::AlphaKey>{});
    MoveAndFrame(trail, 1.5f);  // dropped and aged one step: a third of its life gone
    // One of three steps has gone, so the white to black gradient is read at 1/3: 255 * 2/3 = 170.
    EXPECT_NEAR(trail.mesh->colors()[0].r, 170, 1);
    world.Frame(kStep);
    world.Frame(kStep);  // aged to 0: still drawn, at colour 1
    EXPECT_FALSE(trail.empty());
    EXPECT_EQ(trail.mesh->colors()[0].r, 0);
    world.Frame(kStep);
    EXPECT_TRUE(trail.empty());
    EXPECT_EQ(trail.mesh->vertexCount(), 0u);
}

TEST_F(Trail, AFullTrailDropsItsOldestBeforeTheBuild) {
    BetterTrailRenderer& trail = Make(100, 10);
    for (int i = 0; i < 11; ++i) MoveAndFrame(trail, 1.5f);
    ASSERT_EQ(trail.points.size(), 10u);
    // Points were dropped at z = 1.5, 3.0 and so on up to 16.5. The eleventh is one too many, so
    // the one at 1.5 leaves and 3.0 becomes the oldest. The life of 100 s rules out ageing as the
    // cause.
    EXPECT_NEAR(trail.points.front().position.z, 3.0f, 1e-4f) << "the first point went";
    EXPECT_EQ(DrawnTriangles(*trail.mesh), 20u);
}

class ParticleLine : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject& object = GameObject::Create("sparkler");
        object.SetActive(false);
        object.AddComponent<MeshFilter>();
        system = &object.AddComponent<ParticleSystem>();
        // Must be set before activation: the line's `particles` buffer is expected to have this
        // size as soon as the object is active.
        system->main.maxParticles = 4;
        system->main.playOnAwake = false;
        line = &object.AddComponent<ParticleLineRenderer>();
        object.SetActive(true);
    }
    // Emits exactly one particle. Its life matters to the tests because the line joins the
    // particles in order of remaining life.
    void Emit(Vec3 position, float life) {
        EmitParams params;
        params.position = position;
        params.startLifetime = life;
        params.startColor = Color(1, 1, 1, 1);
        system->Emit(params, 1);
    }

    World world;
    ParticleSystem* system = nullptr;
    ParticleLineRenderer* line = nullptr;
};

TEST_F(ParticleLine, OneParticleMakesTheEmitterPairAndOneQuad) {
    ASSERT_EQ(line->particles.size(), 4u);
    Emit({0, 0, 4}, 1);
    line->AfterFrame();
    const Mesh& mesh = *line->mesh;
    EXPECT_EQ(DrawnTriangles(mesh), 2u);
    // Mirrored against the other ribbons: the first vertex is on the +side (line z x up = -x).
    ExpectNear(mesh.vertices()[0], {-0.5f, 0, 0}, "emitter pair");
    // Vertices 0 and 1 belong to the emitter and 2 and 3 to the particle, so this is the
    // particle's second side.
    ExpectNear(mesh.vertices()[3], {0.5f, 0, 4}, "particle pair");
    EXPECT_EQ(mesh.colors()[2].a, 255);
}

TEST_F(ParticleLine, AParticleTooCloseInAgeTurnsTransparentForGoodAndAnEmptySystemClearsTheMesh) {
    Emit({0, 0, 2}, 2);
    Emit({0, 0, 4}, 2);  // the same remaining life: emitted in one frame
    Emit({0, 0, 1}, 3);
    line->AfterFrame();
    // Sorted longest life first: (0, 0, 1), then the two twins; the second twin goes transparent.
    auto held = system->particles();
    ASSERT_EQ(held.size(), 3u);
    EXPECT_FLOAT_EQ(held[0].remainingLifetime, 3);
    EXPECT_EQ(held[1].startColor.a, 1);
    // The colour is cleared in the particle system itself, not just in the mesh, so the particle
    // stays transparent in later builds.
    EXPECT_EQ(held[2].startColor, Color(0, 0, 0, 0));
    // Pair 0 is the emitter, so the particle at index 2 owns pair 3, vertices 6 and 7. It keeps
    // its quad: three particles still give six triangles.
    EXPECT_EQ(line->mesh->colors()[6], Color32(0, 0, 0, 0));
    EXPECT_EQ(DrawnTriangles(*line->mesh), 6u);

    system->Clear();
    line->AfterFrame();
    EXPECT_EQ(line->mesh->vertexCount(), 0u);
}

}  // namespace
