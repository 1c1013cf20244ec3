// 1,000 instances of a six-object template made and then destroyed: the cost of a wave of enemies or a burst of
// pickups. Budget: 4 ms for the thousand, made and gone.
//
// The template has the shape of a walker: a root with a game component that refers to its trigger and its view, a
// child with a real sphere trigger, which joins the physics world when it wakes, and a view child with three meshes.
// The mesh components come with drawing; until then the stand-in below takes their place, with fields of the same
// kinds, so the copy of fields is measured but not the draw lists.

#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/scene/content.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"

// Content names types by their C++ names, so these stand outside the anonymous namespace.

/// Stands in for a drawn mesh.
class StandInMesh : public Component {
public:
    static void Describe(Type<StandInMesh>& type) {
        type.Base<Component>()
            .Field("mesh", &StandInMesh::mesh)
            .Field("tint", &StandInMesh::tint)
            .Field("castsShadow", &StandInMesh::castsShadow);
    }
    std::string mesh;
    Color tint{1, 1, 1, 1};
    bool castsShadow = true;
};

/// The game's component on the root, with references into its own tree.
class StandInWalker : public Component {
public:
    static void Describe(Type<StandInWalker>& type) {
        type.Base<Component>()
            .Field("speed", &StandInWalker::speed)
            .Field("trigger", &StandInWalker::trigger)
            .Field("view", &StandInWalker::view);
    }
    float speed = 1;
    Ref<SphereCollider> trigger;
    Ref<GameObject> view;
};

namespace {

const char* const kWalker = R"(
components:
  StandInWalker: {speed: 2, trigger: /trigger, view: /view}
children:
  trigger:
    position: [0, 0.5, 0]
    components: {SphereCollider: {radius: 0.4, isTrigger: true}}
  view:
    children:
      body: {components: {StandInMesh: {mesh: models/walker/body, tint: "#c08040"}}}
      head: {position: [0, 0.8, 0], components: {StandInMesh: {mesh: models/walker/head}}}
      hat: {position: [0, 1.1, 0], rotation: [0, 0, 10], components: {StandInMesh: {mesh: models/walker/hat}}}
)";

void Spawn(benchmark::State& state) {
    TypeOf<SphereCollider>();
    TypeOf<StandInMesh>();
    TypeOf<StandInWalker>();
    Content::SetReader([](const std::string& path) -> std::optional<std::string> {
        if (path == "templates/walker.yaml") return kWalker;
        return std::nullopt;
    });
    World world;
    PhysicsScene::Install(world);
    const GameObject& walker = Content::Template("templates/walker");
    std::vector<GameObject*> made(1000);
    for (auto _ : state) {
        for (size_t i = 0; i < made.size(); ++i) {
            Vec3 at{static_cast<float>(i % 40), 0, static_cast<float>(i / 40)};
            made[i] = &Content::Instantiate(walker, at, Quat(1, 0, 0, 0));
        }
        for (GameObject* object : made) Destroy(*object);
        world.Frame(0);  // destruction takes effect at the end of the frame
    }
    state.counters["budget_ms"] = 4;
}

}  // namespace

BENCHMARK(Spawn)->Name("spawn")->Unit(benchmark::kMillisecond);
