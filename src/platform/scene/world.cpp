/*
 * Drives a world of scene objects through its frames: it wakes components, calls their hooks in a
 * fixed order, resumes their coroutines, destroys objects and swaps scenes. Waking enters a
 * component in the lists for the hooks its type overrides, and Frame walks those lists, giving new
 * components their Started first. Requests to destroy something or to load a scene are just
 * recorded, and Frame carries them out after its passes through DestroyPending and ApplySceneLoad.
 * Flags on each component pair Enabled with Disabled and let Created and Started run once. Scenes
 * own root objects and parents own children, so freeing a root frees its tree.
 */
#include "platform/scene/world.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"

namespace {
// The innermost living world. Each world remembers the one before it, so worlds must end in the
// reverse order of their creation.
World* current = nullptr;

// The list is a local static, built on first use, so a StartupHook with static storage in another
// source file can register before this file's own globals are set up.
std::vector<void (*)()>& startupHooks() {
    static std::vector<void (*)()> hooks;
    return hooks;
}
}  // namespace

StartupHook::StartupHook(void (*run)()) { startupHooks().push_back(run); }
void StartupHook::RunAll() {
    for (auto* run : startupHooks()) run();
}

// Saves the world that was current, for the destructor to put back: with A made first and then B,
// Current() gives B until B ends, then A again.
World::World() : previous_(current) {
    activeOwned_ = std::make_unique<Scene>("", Scene::Kind::Loaded);
    active_ = activeOwned_.get();
    current = this;
}

World::~World() {
    // Set before the scenes unload, so that a Destroyed hook calling Quit returns at once instead
    // of starting a second shutdown.
    quitting_ = true;
    ending_ = true;
    // Unloading runs Disabled and Destroyed hooks, which may still call World::Current(), so
    // current is restored last.
    UnloadScene(*active_);
    UnloadScene(persistent_);
    // A coroutine handle does not free its frame by itself, so any routine left over is destroyed
    // by hand.
    for (auto& r : routines_)
        if (r.handle) r.handle.destroy();
    routines_.clear();
    // Templates are dropped directly, without a teardown, so no hooks run for them here.
    templates_.roots_.clear();
    current = previous_;
}

World& World::Current() {
    if (!current) throw std::logic_error("there is no world");
    return *current;
}
bool World::Exists() { return current != nullptr; }

void World::SetSystem(Phase phase, std::function<void(float)> system) {
    // Replaces any system set earlier for the phase. An empty function switches the phase off,
    // since Frame tests each one before calling it.
    systems_[static_cast<int>(phase)] = std::move(system);
}

void World::LogHookError(Component& component, const char* hook, const char* what) {
    Log::Error("{} ({} {}): {}", component.gameObject().path(), component.type().name(), hook, what);
}

// ---------------------------------------------------------------------------------------------------------- frame

void World::Frame(float realSeconds) {
    // A clock that steps backwards counts as no time passed, so none of the clocks below ever runs
    // back.
    if (realSeconds < 0) realSeconds = 0;
    // The cap keeps one long stall from causing a burst of physics steps. It is applied before
    // timeScale_, so a scale above 1 can still make deltaTime_ larger than the cap.
    unscaledDeltaTime_ = std::min(realSeconds, kMaxFrame);
    deltaTime_ = unscaledDeltaTime_ * timeScale_;
    time_ += deltaTime_;
    unscaledTime_ += unscaledDeltaTime_;
    // Takes the uncapped time, so after a stall longer than kMaxFrame realtime_ runs ahead of
    // unscaledTime_, and waits in real seconds still end on time.
    realtime_ += realSeconds;

    // Physics advances in fixed steps and carries the rest over. If the step were 0.02, a frame of
    // 0.05 would run two steps and leave 0.01 for the next frame; a short frame may run none.
    accumulator_ += deltaTime_;
    // The small tolerance lets a step run when float rounding has left the sum just under a full
    // step.
    while (accumulator_ >= kPhysicsStep - 1e-6f) {
        accumulator_ -= kPhysicsStep;
        inPhysicsStep_ = true;
        ++physicsSteps_;
        physicsTime_ += kPhysicsStep;
        // Starts run before each pass, because RunPass leaves out components that have not
        // started. Anything created by an earlier hook can so join the next pass in the same
        // frame.
        RunStarts();
        RunPass(physicsList_, &Component::PhysicsStep, "PhysicsStep");
        if (auto& physics = systems_[int(Phase::Physics)]) physics(kPhysicsStep);
        RunRoutines(true);
        inPhysicsStep_ = false;
    }

    // The second half runs once a frame: Frame hooks and routines first, then animation, so that
    // AfterFrame hooks see the animated result.
    RunStarts();
    RunPass(frameList_, &Component::Frame, "Frame");
    RunRoutines(false);
    if (auto& animation = systems_[int(Phase::Animation)]) animation(deltaTime_);
    RunStarts();
    RunPass(afterFrameList_, &Component::AfterFrame, "AfterFrame");
    if (auto& particles = systems_[int(Phase::Particles)]) particles(deltaTime_);

    // Destruction and scene loads come after the hook passes and before drawing, so the draw
    // system sees neither destroyed objects nor the old scene.
    DestroyPending();
    ApplySceneLoad();
    if (auto& draw = systems_[int(Phase::Draw)]) draw(unscaledDeltaTime_);
    ++frameCount_;
}

// Tells whether the passes leave a component out. While a scene is ending, components of the
// active scene stand still, but those in the persistent scene go on running.
bool World::Skips(const Component& c) const {
    if (c.dead_ || c.dying_ || !c.enabled_ || !c.object_->activeInHierarchy()) return true;
    return ending_ && c.object_->scene() == active_;
}

void World::RunStarts() {
    if (startList_.empty()) return;
    // The count is fixed up front: components queued by a Started hook wait for the next call,
    // which is also why the loop uses indexes, as the list may grow and move.
    size_t n = startList_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = startList_[i];
        // One that was disabled and enabled again before it started is listed twice; started_
        // makes the second entry do nothing.
        if (!c || c->started_ || !c->enabledCalled_ || Skips(*c)) continue;
        c->started_ = true;
        if (c->type_->overridesStarted) Guard(*c, "Started", [c] { c->Started(); });
    }
    // Entries that were merely skipped, such as those of an ending scene, stay for a later try.
    // Disabled ones are dropped, because enabling them queues them again.
    std::erase_if(startList_, [](Component* c) { return !c || c->dead_ || c->started_ || !c->enabledCalled_; });
}

void World::RunPass(std::vector<Component*>& list, void (Component::*hook)(), const char* name) {
    // Components registered during the pass lie beyond this count and wait for the next one. The
    // pointer is copied out before the hook runs, since the list may move when it grows.
    size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        if (!c->started_ || Skips(*c)) continue;
        Guard(*c, name, [c, hook] { (c->*hook)(); });
    }
}

// ------------------------------------------------------------------------------------------------------- routines

void World::StartRoutine(Component& owner, Routine routine) {
    // Takes the coroutine over from the Routine object; from here on the world must destroy the
    // handle.
    Routine::Handle handle = routine.Release();
    if (!handle) return;
    routines_.push_back({Ref<Component>(&owner), handle, 0, 0, 0});
    // Runs to its first wait at once; the entry of one that ends there is cleared with the others.
    Resume(routines_.size() - 1, owner);
}

// Runs a routine to its next wait and works out when that wait ends. Returns false if the routine
// finished or threw, in which case its frame is gone and its entry is left empty for RunRoutines
// to erase.
bool World::Resume(size_t index, Component& owner) {
    Routine::Handle handle = routines_[index].handle;
    handle.resume();  // may start further routines, which go to the end of the list
    // The reference is taken after resume() because a routine started inside it can make the
    // vector reallocate. The handle was copied beforehand for the same reason.
    RunningRoutine& r = routines_[index];
    auto& promise = handle.promise();
    if (promise.error) {
        try {
            std::rethrow_exception(promise.error);
        } catch (const std::exception& error) {
            LogHookError(owner, "routine", error.what());
        } catch (...) {
            LogHookError(owner, "routine", "an exception that is not a std::exception");
        }
    }
    if (handle.done() || promise.error) {
        handle.destroy();
        r.handle = {};
        return false;
    }
    const Wait& wait = promise.wait;
    // Both clocks are covered here: only a wait in real seconds is measured on realtime_, so the
    // others stretch or stop with timeScale_. The value matters just for the two kinds of timed
    // wait.
    r.resumeAt = wait.kind == WaitKind::RealSeconds ? realtime_ + wait.amount : time_ + wait.amount;
    // In frame 10, a wait of 3 frames becomes ready in frame 13, and a wait for the next frame in
    // frame 11.
    r.readyFrame = frameCount_ + (wait.kind == WaitKind::Frames ? static_cast<uint64_t>(wait.amount) : 1);
    // Waiting in a physics step (its hook, its contacts, a routine that it resumed) means the step after it.
    r.readyStep = physicsSteps_ + (inPhysicsStep_ ? 1 : 0);
    return true;
}

// Frees the coroutine frames but keeps the emptied entries, so the indexes that a running
// RunRoutines loop relies on stay valid.
void World::StopRoutines(const Component& owner) {
    for (auto& r : routines_)
        if (r.handle && r.owner.id() == owner.id()) {
            r.handle.destroy();
            r.handle = {};
        }
}

// Physics waits are answered in the physics pass and all others in the frame pass, so a routine
// resumes in the pass that fits what it waited for. An Until condition is called once in each
// frame pass.
bool World::ResumeReady(RunningRoutine& r, bool physicsStep) {
    const Wait& wait = r.handle.promise().wait;
    switch (wait.kind) {
        case WaitKind::PhysicsStep:
            return physicsStep && physicsSteps_ >= r.readyStep;
        case WaitKind::NextFrame:
        case WaitKind::Frames:
            return !physicsStep && frameCount_ >= r.readyFrame;
        case WaitKind::Seconds:
            // The tolerance absorbs rounding in the summed clock, which could otherwise hold the
            // routine back one more frame.
            return !physicsStep && time_ >= r.resumeAt - 1e-9;
        case WaitKind::RealSeconds:
            return !physicsStep && realtime_ >= r.resumeAt - 1e-9;
        case WaitKind::Until:
            return !physicsStep && wait.condition();
    }
    return false;
}

void World::RunRoutines(bool physicsStep) {
    // Routines started during this pass have already run to their first wait, so they are left for
    // the next pass.
    size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        RunningRoutine& r = routines_[i];
        if (!r.handle) continue;
        Component* owner = r.owner.get();
        // An inactive object ends its routines for good, while disabling just the component does
        // not: enabled_ is not tested here.
        if (!owner || owner->dying_ || !owner->object_->activeInHierarchy()) {
            r.handle.destroy();
            r.handle = {};
            continue;
        }
        // Routines of the ending scene are held, not destroyed; unloading the scene stops them.
        if ((ending_ && owner->object_->scene() == active_) || !ResumeReady(r, physicsStep)) continue;
        Resume(i, *owner);
    }
    // Erasing waits until the loop is over, since removing an entry earlier would shift the
    // indexes still in use.
    std::erase_if(routines_, [](const RunningRoutine& r) { return !r.handle; });
}

// ------------------------------------------------------------------------------------------------- life of objects

void World::AddRoot(std::unique_ptr<GameObject> object, Scene& scene) {
    // The reference stays good after the move below, because moving a unique_ptr does not move the
    // object it owns.
    GameObject& o = *object;
    o.transform_.parent_ = nullptr;
    o.scene_ = &scene;
    scene.roots_.push_back(std::move(object));
    // Marks the tree as part of a live scene; the hooks wait for Awaken.
    if (scene.kind() != Scene::Kind::Templates && !o.awake_) MarkAwake(o);
}

// Also enters each object in tags_ through OnTagChanged, inactive ones included; the searches by
// tag filter those out.
void World::MarkAwake(GameObject& g) {
    g.awake_ = true;
    OnTagChanged(g, "");
    for (auto& child : g.transform_.children_) MarkAwake(*child);
}

// Called by Wake once per component, just before Created, so the lists run in order of creation. A
// type that does not override a hook costs its pass nothing.
void World::Register(Component& c) {
    c.serial_ = ++serial_;
    all_.push_back(&c);
    const TypeInfo& t = *c.type_;
    if (t.overridesFrame) frameList_.push_back(&c);
    if (t.overridesPhysicsStep) physicsList_.push_back(&c);
    if (t.overridesAfterFrame) afterFrameList_.push_back(&c);
}

void World::Awaken(GameObject& root) { OnActivated(root); }

void World::OnActivated(GameObject& object) {
    GameObject* one = &object;
    Awaken(std::span<GameObject* const>(&one, 1));
}

void World::Awaken(std::span<GameObject* const> roots) {
    // Checked again before each tree wakes, because a SceneWaking hook may have deactivated or
    // destroyed a root in the meantime.
    auto wakes = [](const GameObject* root) { return root->awake_ && !root->dying_ && root->activeInHierarchy(); };
    // Scene controllers wake last among the trees; their SceneWaking runs before anything else is created.
    std::vector<Component*> controllers;
    for (GameObject* root : roots)
        if (wakes(root)) CollectControllers(*root, controllers);
    for (Component* c : controllers) Guard(*c, "SceneWaking", [c] { c->SceneWaking(); });
    for (GameObject* root : roots)
        if (wakes(root)) WakeTree(*root);
    for (Component* c : controllers) Wake(*c);
}

void World::CollectControllers(GameObject& g, std::vector<Component*>& out) {
    if (!g.active_) return;
    // Controllers already created are left out, so SceneWaking does not run again when their
    // object is reactivated.
    for (auto& c : g.components_)
        if (!c->created_ && c->controlsScene()) out.push_back(c.get());
    for (auto& child : g.transform_.children_) CollectControllers(*child, out);
}

void World::WakeTree(GameObject& g) {
    if (!g.active_ || g.dying_) return;
    // Index loops: hooks may add components and children as they run.
    for (size_t i = 0; i < g.components_.size(); ++i) {
        Component& c = *g.components_[i];
        // A controller not yet created is left to Awaken, which wakes it after all the trees. One
        // created earlier is woken here in its normal place.
        if (c.controlsScene() && !c.created_) continue;
        Wake(c);
    }
    for (size_t i = 0; i < g.transform_.children_.size(); ++i) WakeTree(*g.transform_.children_[i]);
}

// Brings a component as far as its state allows and can be called again without repeating a hook.
// A disabled component still gets Created, but neither Enabled nor a place in the start list.
void World::Wake(Component& c) {
    if (c.dead_ || c.dying_ || !c.object_->activeInHierarchy()) return;
    if (!c.created_) {
        // Set before the hook, so that if Created causes this object to be woken again, Created is
        // not entered twice.
        c.created_ = true;
        Register(c);
        Guard(c, "Created", [&c] { c.Created(); });
    }
    // The conditions are tested afresh because Created may have disabled or torn down the
    // component or deactivated its object.
    if (c.enabled_ && !c.enabledCalled_ && !c.dying_ && c.object_->activeInHierarchy()) {
        c.enabledCalled_ = true;
        if (!c.started_) startList_.push_back(&c);
        Guard(c, "Enabled", [&c] { c.Enabled(); });
    }
}

void World::OnDeactivated(GameObject& object) { SleepTree(object, object); }

void World::SleepTree(GameObject& g, const GameObject& top) {
    // The top object is let through, as its own active_ may already be off when this runs. An
    // inactive child went to sleep earlier together with everything below it.
    if (!g.active_ && &g != &top) return;  // already inactive below: nothing to tell
    for (size_t i = 0; i < g.components_.size(); ++i) {
        Component& c = *g.components_[i];
        StopRoutines(c);
        if (c.enabledCalled_) {
            // Cleared before the hook, so a nested call finds nothing left to disable. Each
            // Disabled thus answers one Enabled.
            c.enabledCalled_ = false;
            Guard(c, "Disabled", [&c] { c.Disabled(); });
        }
    }
    for (size_t i = 0; i < g.transform_.children_.size(); ++i) SleepTree(*g.transform_.children_[i], top);
}

void World::OnComponentEnabled(Component& c, bool enabled) {
    // Nothing happens on an inactive object: Wake reads enabled_ when the object is activated.
    if (!c.object_->activeInHierarchy()) return;
    if (enabled && !c.enabledCalled_) {
        c.enabledCalled_ = true;
        if (!c.started_) startList_.push_back(&c);
        Guard(c, "Enabled", [&c] { c.Enabled(); });
    } else if (!enabled && c.enabledCalled_) {
        c.enabledCalled_ = false;
        Guard(c, "Disabled", [&c] { c.Disabled(); });
    }
}

// Expects object.tag_ to hold the new tag already. Objects tagged "Untagged" are not indexed, so a
// search for that word finds nothing.
void World::OnTagChanged(GameObject& object, const std::string& oldTag) {
    if (!oldTag.empty())
        if (auto it = tags_.find(oldTag); it != tags_.end()) std::erase(it->second, &object);
    if (object.tag_ != "Untagged") tags_[object.tag_].push_back(&object);
}

GameObject* World::FindWithTag(std::string_view tag) const {
    auto it = tags_.find(std::string(tag));
    if (it == tags_.end()) return nullptr;
    // Gives the first active match in the order in which the objects took the tag.
    for (GameObject* o : it->second)
        if (!o->dying_ && o->activeInHierarchy()) return o;
    return nullptr;
}

std::vector<GameObject*> World::FindAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    auto it = tags_.find(std::string(tag));
    if (it != tags_.end())
        for (GameObject* o : it->second)
            if (!o->dying_ && o->activeInHierarchy()) found.push_back(o);
    return found;
}

void World::ForEachComponent(const std::function<void(Component&)>& visit) const {
    // The size is read again on each turn, so components that the visitor creates are visited too.
    for (size_t i = 0; i < all_.size(); ++i)
        if (!all_[i]->dead_ && !all_[i]->dying_) visit(*all_[i]);
}

void World::DontDestroyOnLoad(GameObject& object) {
    // Ownership lies with the root, so the whole tree moves, even when the call names a child deep
    // inside it.
    GameObject& root = object.transform_.root().gameObject();
    Scene* scene = root.scene_;
    if (!scene || scene == &persistent_ || scene->kind() == Scene::Kind::Templates) return;
    auto it = std::find_if(scene->roots_.begin(), scene->roots_.end(), [&](auto& r) { return r.get() == &root; });
    if (it == scene->roots_.end()) return;
    // Ownership is taken out before the erase, which would otherwise delete the object. No hooks
    // run, as the tree merely changes scenes.
    std::unique_ptr<GameObject> moving = std::move(*it);
    scene->roots_.erase(it);
    root.scene_ = &persistent_;
    persistent_.roots_.push_back(std::move(moving));
}

// ------------------------------------------------------------------------------------------------------ destruction

void World::Destroy(GameObject& object, float delay) {
    if (object.isTemplate()) throw std::logic_error("a template cannot be destroyed: " + object.name);
    // The delay runs on time_, so it stands still while timeScale_ is 0. Zero or a negative delay
    // means the next DestroyPending. Ids are stored, so a target that is gone by then is simply
    // not found.
    if (delay > 0)
        timedDestroys_.push_back({object.id(), true, time_ + delay});
    else
        pendingObjects_.push_back(object.id());
}

void World::Destroy(Component& component, float delay) {
    if (delay > 0)
        timedDestroys_.push_back({component.id(), false, time_ + delay});
    else
        pendingComponents_.push_back(component.id());
}

// Disabled runs while the component still counts as living; dying_ is set before Destroyed. A
// component that never had Created gets no Destroyed either.
void World::TeardownComponent(Component& c) {
    if (c.dying_) return;
    StopRoutines(c);
    if (c.enabledCalled_) {
        c.enabledCalled_ = false;
        Guard(c, "Disabled", [&c] { c.Disabled(); });
    }
    c.dying_ = true;
    if (c.created_) Guard(c, "Destroyed", [&c] { c.Destroyed(); });
}

void World::Teardown(GameObject& object) {
    if (object.dying_) return;
    // Set first, so a hook that leads back to this object returns at once.
    object.dying_ = true;
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        StopRoutines(c);
        if (c.enabledCalled_) {
            c.enabledCalled_ = false;
            Guard(c, "Disabled", [&c] { c.Disabled(); });
        }
    }
    // A second loop, so that every component of the object has been disabled before the first
    // Destroyed runs; hooks can still reach their sibling components.
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        c.dying_ = true;
        if (c.created_) Guard(c, "Destroyed", [&c] { c.Destroyed(); });
    }
    // Children are read after the parent's hooks: one that they detached survives.
    for (size_t i = 0; i < object.transform_.children_.size(); ++i) Teardown(*object.transform_.children_[i]);
}

// Works in stages: run the hooks, collect ownership, mark as dead, clear the lists, then free.
// Memory goes last because the earlier stages still read the objects through plain pointers.
void World::DestroyPending() {
    for (size_t i = 0; i < timedDestroys_.size();) {
        TimedDestroy& t = timedDestroys_[i];
        // An object given a delay of 2 at time 10 falls due at 12 and goes in the first frame
        // whose time_ reaches that. After an erase the index stays, since the next entry has moved
        // into its place.
        if (t.at > time_ + 1e-9) {
            ++i;
            continue;
        }
        (t.isObject ? pendingObjects_ : pendingComponents_).push_back(t.target);
        timedDestroys_.erase(timedDestroys_.begin() + static_cast<long>(i));
    }

    // Hooks may ask for more destruction; those requests land in the emptied lists and form the
    // next batch, within the same call.
    while (!pendingObjects_.empty() || !pendingComponents_.empty()) {
        // Handles, not pointers: what a hook asks to destroy may already be gone with this batch.
        std::vector<EntityId> objects = std::move(pendingObjects_), components = std::move(pendingComponents_);
        pendingObjects_.clear();
        pendingComponents_.clear();

        std::vector<GameObject*> batch;
        for (EntityId id : objects)
            if (auto* o = static_cast<GameObject*>(Entity::Find(id)); o && !o->dying_) {
                Teardown(*o);
                batch.push_back(o);
            }
        std::vector<Component*> loose;
        for (EntityId id : components)
            if (auto* c = static_cast<Component*>(Entity::Find(id)); c && !c->dying_) {
                TeardownComponent(*c);
                loose.push_back(c);
            }

        // Every Destroyed of the batch has run; now the references empty.
        std::vector<std::unique_ptr<GameObject>> freed;
        std::vector<Scene*> scenes;  // whose roots go
        for (GameObject* o : batch) {
            if (!Entity::Find(o->id())) continue;
            if (Transform* parent = o->transform_.parent_) {
                if (parent->gameObject().dying_) continue;  // goes with its parent
                auto& list = parent->children_;
                auto it = std::find_if(list.begin(), list.end(), [&](auto& c) { return c.get() == o; });
                freed.push_back(std::move(*it));
                list.erase(it);
            } else if (o->scene_ && std::find(scenes.begin(), scenes.end(), o->scene_) == scenes.end()) {
                scenes.push_back(o->scene_);
            }
        }
        // One pass over each scene's roots, so that destroying many roots costs no more than the list is long.
        for (Scene* scene : scenes) {
            auto& roots = scene->roots_;
            size_t kept = 0;
            for (size_t i = 0; i < roots.size(); ++i) {
                // With roots A, B and C and B dying, B moves to freed, C moves into slot 1, and
                // the list is cut to two. The order of the survivors is kept.
                if (roots[i]->dying_)
                    freed.push_back(std::move(roots[i]));
                else
                    roots[kept++] = std::move(roots[i]);
            }
            roots.resize(kept);
        }
        // Marks must be set before Compact, which picks out entries by dead_.
        for (auto& o : freed) Bury(*o);
        for (Component* c : loose) c->dead_ = true;
        Compact();
        // Erasing the owner's entry deletes the component, so this has to follow Compact.
        for (Component* c : loose) {
            auto& list = c->object_->components_;
            auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; });
            if (it != list.end()) list.erase(it);
        }
        freed.clear();
    }
}

// Marks the components of a whole tree as dead and takes its objects out of the tag index, so no
// search returns a freed object.
void World::Bury(GameObject& g) {
    for (auto& c : g.components_) c->dead_ = true;
    if (g.tag_ != "Untagged")
        if (auto it = tags_.find(g.tag_); it != tags_.end()) std::erase(it->second, &g);
    for (auto& child : g.transform_.children_) Bury(*child);
}

void World::Compact() {
    auto dead = [](Component* c) { return c->dead_; };
    std::erase_if(all_, dead);
    std::erase_if(frameList_, dead);
    std::erase_if(physicsList_, dead);
    std::erase_if(afterFrameList_, dead);
    std::erase_if(startList_, dead);
    // Catches routines whose owner has gone. The entries are emptied, not erased, as in
    // StopRoutines.
    for (auto& r : routines_)
        if (r.handle && !r.owner) {
            r.handle.destroy();
            r.handle = {};
        }
}

void World::UnloadScene(Scene& scene) {
    // Whatever the scene creates or detaches while it ends goes with it, so repeat until it is empty.
    while (!scene.roots_.empty()) {
        std::vector<EntityId> roots;
        // Ids are gathered first because DestroyPending changes roots_ while it works.
        for (auto& r : scene.roots_) roots.push_back(r->id());
        for (EntityId id : roots)
            if (Entity::Find(id)) pendingObjects_.push_back(id);
        DestroyPending();
    }
}

// ---------------------------------------------------------------------------------------------------- scene loads

void World::LoadScene(const std::string& name) {
    // A later request replaces an earlier one, so the last scene asked for in a frame is the one
    // loaded.
    pendingLoad_ = std::make_shared<SceneLoad>();
    pendingLoad_->name = name;
    immediateLoad_ = true;
    // From here to the end of the frame the active scene's components and routines are skipped,
    // while persistent ones carry on.
    ending_ = true;
}

// With three scenes in the list, indexes 0 to 2 are valid; others are logged and give null, so the
// callers load nothing. The pointer refers into buildList_ and lasts only as long as that entry
// does.
const std::string* World::SceneAt(int buildIndex) const {
    if (buildIndex >= 0 && buildIndex < static_cast<int>(buildList_.size())) return &buildList_[buildIndex];
    Log::Error("There is no scene with build index {}", buildIndex);
    return nullptr;
}

void World::LoadScene(int buildIndex) {
    if (const std::string* name = SceneAt(buildIndex)) LoadScene(*name);
}

std::shared_ptr<SceneLoad> World::LoadSceneInBackground(int buildIndex) {
    const std::string* name = SceneAt(buildIndex);
    return name ? LoadSceneInBackground(*name) : nullptr;
}

// Leaves the current scene running. The caller shares the returned object, reads its progress and
// uses allowActivation to decide when the switch may happen.
std::shared_ptr<SceneLoad> World::LoadSceneInBackground(const std::string& name) {
    pendingLoad_ = std::make_shared<SceneLoad>();
    pendingLoad_->name = name;
    pendingLoad_->progress = 0.9f;
    immediateLoad_ = false;
    return pendingLoad_;
}

void World::ApplySceneLoad() {
    if (!pendingLoad_ || (!immediateLoad_ && !pendingLoad_->allowActivation)) return;
    // Moving the request out empties pendingLoad_, so a load asked for while the new scene is
    // being filled is kept for a later frame.
    std::shared_ptr<SceneLoad> load = std::move(pendingLoad_);
    ending_ = true;
    UnloadScene(*active_);
    // Stays -1 for a scene that is not in the build list; if a name is listed twice, the last
    // position counts.
    int index = -1;
    for (size_t i = 0; i < buildList_.size(); ++i)
        if (buildList_[i] == load->name) index = static_cast<int>(i);
    auto next = std::make_unique<Scene>(load->name, Scene::Kind::Loaded, index);
    activeOwned_ = std::move(next);
    active_ = activeOwned_.get();
    // Cleared before the new scene is filled, or its components would be skipped as part of an
    // ending scene.
    ending_ = false;
    immediateLoad_ = false;
    if (!sceneSource_) throw std::logic_error("no scene source is set, so scene " + load->name + " cannot load");
    sceneSource_(load->name, *active_);
    load->progress = 1;
    load->isDone = true;
    // Raised last, so listeners find the scene filled and the load marked as done.
    onSceneLoaded.Raise(load->name);
}

// ------------------------------------------------------------------------------------------------ application state

void World::Quit() {
    if (quitting_) return;
    quitting_ = true;
    // All components hear Quitting before any is destroyed, so they can still use one another in
    // that hook.
    for (size_t i = 0; i < all_.size(); ++i) {
        Component* c = all_[i];
        if (!c->dead_ && !c->dying_) Guard(*c, "Quitting", [c] { c->Quitting(); });
    }
    ending_ = true;
    // The scenes are left empty, so the unloads in the destructor find nothing more to do.
    UnloadScene(*active_);
    UnloadScene(persistent_);
}

// Tests just for dead and dying, so components that are disabled or on inactive objects are told
// as well, provided they were once woken.
void World::SetFocus(bool focused) {
    for (size_t i = 0; i < all_.size(); ++i) {
        Component* c = all_[i];
        if (!c->dead_ && !c->dying_) Guard(*c, "FocusChanged", [c, focused] { c->FocusChanged(focused); });
    }
}

// Passes the news on and nothing else: the clocks and timeScale_ are left as they are.
void World::SetPaused(bool paused) {
    for (size_t i = 0; i < all_.size(); ++i) {
        Component* c = all_[i];
        if (!c->dead_ && !c->dying_) Guard(*c, "PauseChanged", [c, paused] { c->PauseChanged(paused); });
    }
}
