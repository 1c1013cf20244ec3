// 1,000 instances of a six-object template made and then destroyed: the cost of a wave of enemies or a burst of
// pickups. Budget: 4 ms for the thousand, made and gone.
//
// The template has the shape of a walker: a root with a game component that refers to its trigger and its view, a
// child with a sphere trigger, and a view child with three meshes. The trigger and mesh components come with physics
// and drawing; until then the stand-ins below take their place, with fields of the same kinds, so the copy of fields
// and the re-pointing of references is measured, but not what the real components do when they wake and go (joining
// the physics world, the draw lists).

#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/content.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"

// Content names types by their C++ names, so these stand outside the anonymous namespace.

/// Stands in for a sphere collider used as a trigger.
class StandInSphereTrigger : public Component {
public:
    static void Describe(Type<StandInSphereTrigger>& type) {
        type.Base<Component>()
            .Field("center", &StandInSphereTrigger::center)
            .Field("radius", &StandInSphereTrigger::radius)
            .Field("isTrigger", &StandInSphereTrigger::isTrigger);
    }
    Vec3 center{0};
    float radius = 0.5f;
    bool isTrigger = true;
};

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
    Ref<StandInSphereTrigger> trigger;
    Ref<GameObject> view;
};

namespace {

const char* const kWalker = R"(
components:
  StandInWalker: {speed: 2, trigger: /trigger, view: /view}
children:
  trigger:
    position: [0, 0.5, 0]
    components: {StandInSphereTrigger: {radius: 0.4}}
  view:
    children:
      body: {components: {StandInMesh: {mesh: models/walker/body, tint: "#c08040"}}}
      head: {position: [0, 0.8, 0], components: {StandInMesh: {mesh: models/walker/head}}}
      hat: {position: [0, 1.1, 0], rotation: [0, 0, 10], components: {StandInMesh: {mesh: models/walker/hat}}}
)";

void Spawn(benchmark::State& state) {
    TypeOf<StandInSphereTrigger>();
    TypeOf<StandInMesh>();
    TypeOf<StandInWalker>();
    Content::SetReader([](const std::string& path) -> std::optional<std::string> {
        if (path == "templates/walker.yaml") return kWalker;
        return std::nullopt;
    });
    World world;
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
