/*
 * Drives a clock with measured real time: the span since the last update, capped, becomes the
 * step, and the mark then moves to now. Frame and PhysicsStep both lead to RealStep, and
 * fixedUpdate picks which of them acts. Lookups share one registered handle in file-level state,
 * along with the id of the world where that clock was destroyed.
 */
#include "foundation/clock/realtime_stepper.h"

#include <algorithm>
#include <vector>

#include "platform/core/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"

namespace {
Ref<RealtimeStepper> registered;
std::recursive_mutex lookupLock;
EntityId destroyedIn;  // the world in which the registered clock was destroyed
float frameDeltaTime = 0;
}  // namespace

void RealtimeStepper::Describe(Type<RealtimeStepper>& type) {
    type.Base<Stepper>().Property("realDeltaTime", &RealtimeStepper::realDeltaTime);
}

RealtimeStepper* RealtimeStepper::instance() {
    World& world = World::Current();
    // An empty id means that no registered clock has been destroyed; a world with another id may
    // still find or make one.
    if (destroyedIn && destroyedIn == world.id()) {
        Log::Warning(
            "RealtimeStepper instance already destroyed on application quit. Won't create again - returning null.");
        return nullptr;
    }
    std::lock_guard lock(lookupLock);
    if (!registered) {
        std::vector<RealtimeStepper*> found;
        world.ForEachComponent([&](Component& c) {
            if (auto* clock = dynamic_cast<RealtimeStepper*>(&c)) found.push_back(clock);
        });
        if (!found.empty()) registered = found.front();
        if (found.size() > 1) {
            Log::Error(
                "Something went really wrong.  There should never be more than 1 RealtimeStepper! Reopenning the scene "
                "might fix it.");
        } else if (found.empty()) {
            GameObject& holder = GameObject::Create("realtime stepper");
            registered = &holder.AddComponent<RealtimeStepper>();
            world.DontDestroyOnLoad(holder);
            Log::Info("An instance of RealtimeStepper is needed in the scene, so '" + holder.name +
                      "' was created with DontDestroyOnLoad.");
        }
    }
    return registered.get();
}

float RealtimeStepper::deltaTime() { return frameDeltaTime; }

float RealtimeStepper::realDeltaTime() const {
    // Nothing passes in the first frame, before any scaled time has.
    if (Time::time() == 0) return 0;
    // After a stall of 2 s the step is 0.05, and the other 1.95 s are dropped, because
    // ResetLastUpdate moves the mark to now.
    return static_cast<float>(std::min<double>(kMaxStep, Time::realtimeSinceStartup() - lastUpdate_));
}

void RealtimeStepper::ResetLastUpdate() { lastUpdate_ = Time::realtimeSinceStartup(); }

void RealtimeStepper::RealStep() {
    // Stored before stepping, so a steppable that reads deltaTime() during the walk gets this
    // step's length, before the clock's own timeScale is applied.
    frameDeltaTime = realDeltaTime();
    Step(frameDeltaTime);
    ResetLastUpdate();
}

void RealtimeStepper::Frame() {
    if (!fixedUpdate && autoStep) RealStep();
}

void RealtimeStepper::PhysicsStep() {
    if (fixedUpdate && autoStep) RealStep();
}

// Without the reset, the first step after enabling would count the time spent disabled, up to the
// cap.
void RealtimeStepper::Enabled() { ResetLastUpdate(); }

void RealtimeStepper::PauseChanged(bool) { ResetLastUpdate(); }

void RealtimeStepper::Destroyed() {
    // A surplus clock that goes leaves the mark unset, so instance() keeps working.
    if (registered.get() == this) destroyedIn = World::Current().id();
}
