#pragma once
// The world runs the frame: input has been read; then physics steps (each 1/120 s of scaled time: every
// PhysicsStep, then bodies, then contacts), Frame, routines, animation, AfterFrame, particles, destruction and scene
// loads, and drawing when asked. It owns every scene, the template store and the persistent objects. One world is
// current at a time; tests make their own.

#include <exception>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/event.h"
#include "platform/core/log.h"
#include "platform/core/ref.h"
#include "platform/scene/routine.h"
#include "platform/scene/scene.h"

class Component;
class GameObject;

/// The systems that the world calls at their places in the frame; each is set by its own part of the platform.
enum class Phase { Physics, Animation, Particles, Draw };

class World : public Entity {
public:
    static constexpr float kPhysicsStep = 1.0f / 120.0f;
    static constexpr float kMaxFrame = 1.0f / 20.0f;

    World();
    ~World() override;
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static bool Exists();

    /// Runs one frame of `realSeconds` of wall-clock time (counted as at most 1/20 s).
    void Frame(float realSeconds);
    void SetSystem(Phase phase, std::function<void(float seconds)> system);

    // Time.
    /// Scaled seconds of this frame; inside a physics step, the step.
    float deltaTime() const { return inPhysicsStep_ ? kPhysicsStep : deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    double realtimeSinceStartup() const { return realtime_; }
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    uint64_t frameCount() const { return frameCount_; }
    int targetFrameRate = 60;
    bool inPhysicsStep() const { return inPhysicsStep_; }

    // Scenes.
    Scene& activeScene() { return *active_; }
    Scene& persistentScene() { return persistent_; }
    Scene& templates() { return templates_; }
    /// The scenes by build index, for loads by number.
    void SetBuildList(std::vector<std::string> names) { buildList_ = std::move(names); }
    const std::vector<std::string>& buildList() const { return buildList_; }
    /// Builds the objects of a named scene into `scene`; set by the content loader. Throws ContentError.
    void SetSceneSource(std::function<void(const std::string& name, Scene& scene)> source) {
        sceneSource_ = std::move(source);
    }
    /// Asks for a load at the end of this frame; the outgoing scene gets no more hooks from now on.
    void LoadScene(const std::string& name);
    void LoadScene(int buildIndex);
    /// Starts a background load: the outgoing scene plays on until the load is activated and done.
    std::shared_ptr<SceneLoad> LoadSceneInBackground(const std::string& name);
    /// The same by build index; null, after an error in the log, for an index that has no scene.
    std::shared_ptr<SceneLoad> LoadSceneInBackground(int buildIndex);
    bool loadingScene() const { return pendingLoad_ != nullptr; }
    /// Raised with the scene's name after a scene has loaded and woken.
    Event<const std::string&> onSceneLoaded;

    // Life of objects.
    /// Runs Created and Enabled, component by component, parents first, over a tree that has just been built.
    void Awaken(GameObject& root);
    /// The same over the roots of a scene, in order; a scene controller on any of them brackets them all.
    void Awaken(std::span<GameObject* const> roots);
    void Destroy(GameObject& object, float delay);
    void Destroy(Component& component, float delay);
    void DontDestroyOnLoad(GameObject& object);
    /// Moves an object that has no parent to the root of a scene.
    void AddRoot(std::unique_ptr<GameObject> object, Scene& scene);

    // Application state.
    /// Runs the quit hooks, then destroys everything as a scene change would.
    void Quit();
    bool quitting() const { return quitting_; }
    void SetFocus(bool focused);
    void SetPaused(bool paused);
    /// Raised when something asks the application to end (the host decides what to do).
    Event<> onQuitRequested;

    /// The first live, active object of a tag, outside templates.
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;
    /// Every awake component, in creation order (for the drive tool); dead entries are skipped by callers.
    void ForEachComponent(const std::function<void(Component&)>& visit) const;

    // Called by objects and components.
    void OnActivated(GameObject& object);
    void OnDeactivated(GameObject& object);
    void OnComponentEnabled(Component& component, bool enabled);
    void OnTagChanged(GameObject& object, const std::string& oldTag);
    void StartRoutine(Component& owner, Routine routine);
    void StopRoutines(const Component& owner);
    /// Runs a hook with errors caught and logged with the object's path: a component that throws does not stop the
    /// frame.
    template <class F>
    static void Guard(Component& component, const char* hook, F&& call) {
        try {
            call();
        } catch (const std::exception& error) {
            LogHookError(component, hook, error.what());
        } catch (...) {
            LogHookError(component, hook, "an exception that is not a std::exception");
        }
    }

    /// True when the frame loop leaves the component out now: dead, dying, disabled, inactive, or in the scene
    /// that an immediate load is ending. The systems of the later phases follow the same rule.
    bool Skips(const Component& component) const;

private:
    struct RunningRoutine {
        Ref<Component> owner;
        Routine::Handle handle;
        double resumeAt = 0;
        uint64_t readyFrame = 0;
        uint64_t readyStep = 0;  // the physics step that a routine waiting for one resumes in
    };
    struct TimedDestroy {
        EntityId target;
        bool isObject;
        double at;
    };

    static void LogHookError(Component& component, const char* hook, const char* what);
    void Register(Component& component);
    void MarkAwake(GameObject& object);
    void CollectControllers(GameObject& object, std::vector<Component*>& out);
    void WakeTree(GameObject& object);
    void Wake(Component& component);
    void SleepTree(GameObject& object, const GameObject& top);
    void Bury(GameObject& object);
    void RunStarts();
    void RunPass(std::vector<Component*>& list, void (Component::*hook)(), const char* name);
    void RunRoutines(bool physicsStep);
    bool ResumeReady(RunningRoutine& routine, bool physicsStep);
    /// Resumes the routine at `index`; false when it has ended.
    bool Resume(size_t index, Component& owner);
    void DestroyPending();
    void Teardown(GameObject& object);
    void TeardownComponent(Component& component);
    void Compact();
    /// The name of the scene at a build index; null, after an error in the log, when there is none.
    const std::string* SceneAt(int buildIndex) const;
    void ApplySceneLoad();
    void UnloadScene(Scene& scene);

    Scene persistent_{"DontDestroyOnLoad", Scene::Kind::Persistent};
    Scene templates_{"templates", Scene::Kind::Templates};
    std::unique_ptr<Scene> activeOwned_;
    Scene* active_ = nullptr;
    std::vector<std::string> buildList_;
    std::function<void(const std::string&, Scene&)> sceneSource_;
    std::shared_ptr<SceneLoad> pendingLoad_;
    bool immediateLoad_ = false;
    bool ending_ = false;  // the outgoing scene gets no more hooks

    std::vector<Component*> all_;  // awake components in creation order
    std::vector<Component*> frameList_, physicsList_, afterFrameList_, startList_;
    std::vector<EntityId> pendingObjects_;  // what waits for the end of the frame
    std::vector<EntityId> pendingComponents_;
    std::vector<TimedDestroy> timedDestroys_;
    std::vector<RunningRoutine> routines_;
    std::unordered_map<std::string, std::vector<GameObject*>> tags_;
    bool needsCompact_ = false;

    std::function<void(float)> systems_[4];
    float deltaTime_ = 0, unscaledDeltaTime_ = 0, timeScale_ = 1;
    double time_ = 0, unscaledTime_ = 0, realtime_ = 0, physicsTime_ = 0;
    float accumulator_ = 0;
    uint64_t frameCount_ = 0, serial_ = 0;
    uint64_t physicsSteps_ = 0;  // physics steps begun
    bool inPhysicsStep_ = false;
    bool quitting_ = false;
    World* previous_ = nullptr;
};

/// Frame time of the current world, as components read it.
namespace Time {
inline float deltaTime() { return World::Current().deltaTime(); }
inline float unscaledDeltaTime() { return World::Current().unscaledDeltaTime(); }
inline double time() { return World::Current().time(); }
inline double unscaledTime() { return World::Current().unscaledTime(); }
inline double realtimeSinceStartup() { return World::Current().realtimeSinceStartup(); }
inline float timeScale() { return World::Current().timeScale(); }
inline void SetTimeScale(float scale) { World::Current().SetTimeScale(scale); }
inline float fixedDeltaTime() { return World::kPhysicsStep; }
inline uint64_t frameCount() { return World::Current().frameCount(); }
}  // namespace Time

/// Operations that run once when the application loads, before the first scene.
class StartupHook {
public:
    explicit StartupHook(void (*run)());
    static void RunAll();
};
