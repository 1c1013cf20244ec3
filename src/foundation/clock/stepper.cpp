#include "foundation/clock/stepper.h"

#include <algorithm>
#include <cstdint>

#include "foundation/clock/time_scale.h"
#include "foundation/core/base_scene.h"
#include "platform/core/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"

namespace {
Ref<Stepper> defaultClock;
// The scene-start purge subscriptions, one per lookup of the default clock.
std::vector<uint64_t> purgeSubscriptions;
}  // namespace

void Stepper::Describe(Type<Stepper>& type) {
    type.Base<Component>()
        .Field("timeScale", &Stepper::timeScale)
        .Field("fixedUpdate", &Stepper::fixedUpdate)
        .Field("autoStep", &Stepper::autoStep)
        .Field("fastForwardTo", &Stepper::fastForwardTo)
        .Field("ignoreGlobalTimescale", &Stepper::ignoreGlobalTimescale)
        .Field("dontRemoveOnLoad", &Stepper::dontRemoveOnLoad_)
        .Property("count", &Stepper::count)
        .Property("fastForwarding", &Stepper::fastForwarding)
        .Action("RemoveNonPersistentSteppables", &Stepper::RemoveNonPersistentSteppables);
}

// ------------------------------------------------------------------------------------------------ the default clock

Stepper* Stepper::defaultStepper() {
    if (Stepper* found = defaultClock.get()) return found;
    Stepper* found = nullptr;
    if (GameObject* holder = GameObject::FindWithTag(DEFAULT_STEPPER_NAME)) found = holder->GetComponent<Stepper>();
    if (found) {
        defaultClock = found;
        purgeSubscriptions.push_back(BaseScene::onAwake.Add(nullptr, &Stepper::PurgeDefault));
        return found;
    }
    Log::Error("Could not find an instance of Stepper");
    return nullptr;
}

bool Stepper::stepperExists() { return static_cast<bool>(defaultClock); }

void Stepper::PurgeDefault() {
    if (Stepper* clock = defaultClock.get()) clock->RemoveNonPersistentSteppables();
}

void Stepper::Destroyed() {
    if (purgeSubscriptions.empty()) return;
    BaseScene::onAwake.Remove(purgeSubscriptions.back());
    purgeSubscriptions.pop_back();
}

// ------------------------------------------------------------------------------------------------------------ list

void Stepper::Add(SteppableRef steppable) { entries_.push_back({std::move(steppable)}); }

void Stepper::RetainAfterComplete(const Steppable& steppable) {
    for (Entry& e : entries_)
        if (e.state != State::Removed && e.steppable.Is(steppable)) e.retained = true;
}

void Stepper::ScheduleRemoval(SteppableRef steppable) {
    if (steppable) toRemove_.push_back(std::move(steppable));
}

void Stepper::MarkRemoved(Entry& e) {
    if (e.state == State::Removed) return;
    if (e.state == State::Scheduled) --scheduled_;
    e.state = State::Removed;
    ++removed_;
}

void Stepper::RemoveImmediately(const Steppable& steppable) {
    for (Entry& e : entries_)
        if (e.state != State::Removed && e.steppable.Is(steppable)) MarkRemoved(e);
    Compact();
}

void Stepper::RemoveNonPersistentSteppables() {
    for (Entry& e : entries_) {
        if (e.state == State::Removed) continue;
        Steppable* s = e.steppable.get();
        if (!s || !s->dontRemoveOnLoad()) MarkRemoved(e);
    }
    Compact();
}

void Stepper::Compact() {
    if (walking_ > 0 || removed_ == 0) return;
    // Releasing an entry may free its steppable; should a destructor reach back into this clock, the guard makes it
    // only mark entries, which are counted again below.
    ++walking_;
    size_t keep = 0;
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].state == State::Removed)
            entries_[i].steppable = {};
        else if (keep++ != i)
            entries_[keep - 1] = std::move(entries_[i]);
    }
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(keep), entries_.end());
    --walking_;
    removed_ = static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.state == State::Removed; }));
}

// ------------------------------------------------------------------------------------------------------------ step

float Stepper::SelfStepSeconds() const {
    if (!ignoreGlobalTimescale) return Time::deltaTime();
    if (!World::Current().inPhysicsStep()) return Time::unscaledDeltaTime();
    // A physics step is a fixed span of scaled time; in real time it lasts that span over the scale.
    float scale = Time::timeScale();
    return scale > 0 ? Time::fixedDeltaTime() / scale : Time::fixedDeltaTime();
}

void Stepper::Frame() {
    if (!fixedUpdate && autoStep) Step(SelfStepSeconds());
}

void Stepper::PhysicsStep() {
    if (fixedUpdate && autoStep) Step(SelfStepSeconds());
}

void Stepper::Step(float seconds) { Step(seconds, false); }

void Stepper::Step(float seconds, bool ignoreTimeScale) {
    if (fastForwardTo > 0) {
        TimeScale::SetBase(10);
        fastForwardTo -= seconds;
        if (fastForwardTo <= 0) TimeScale::SetBase(1);
    }

    // Removals: first those asked for, each of the first listed entry not already on its way out; then the entries
    // found complete in the last step.
    for (const SteppableRef& r : toRemove_) {
        Steppable* target = r.get();
        if (!target) continue;  // a component that has gone, dropped by the walk
        auto it = std::find_if(entries_.begin(), entries_.end(),
                               [&](const Entry& e) { return e.state == State::Listed && e.steppable.Is(*target); });
        if (it != entries_.end()) MarkRemoved(*it);
    }
    toRemove_.clear();
    if (scheduled_ > 0)
        for (Entry& e : entries_)
            if (e.state == State::Scheduled) MarkRemoved(e);
    Compact();

    if (!ignoreTimeScale) seconds *= timeScale;

    ++walking_;
    // By index, with the size read anew: entries appended during the walk are stepped in this pass, and the vector
    // may move under a step, so no reference to an entry is held across one.
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (e.state == State::Removed) continue;
        Steppable* s = e.steppable.get();
        if (!s) {
            MarkRemoved(e);  // a component that has gone
            continue;
        }
        if (!s->IsComplete() || e.retained) {
            s->Step(seconds);
        } else if (e.state == State::Listed) {
            e.state = State::Scheduled;
            ++scheduled_;
        }
    }
    --walking_;
    Compact();
}
