#pragma once
// A state machine whose states are components of one scene object: the current state is enabled and the others
// disabled. A state may be entered when it is ready, and the current one left without force only when it is complete.

#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/scene/game_object.h"

/// What a state component tells its machine.
class StateComponent {
public:
    virtual ~StateComponent() = default;
    /// The state may be entered.
    virtual bool isReady() const = 0;
    /// The state may be left without force.
    virtual bool isComplete() const = 0;
};

template <class T>
class ComponentStateMachine {
public:
    /// Registers every T on `stateContainer` itself (not its children), in component order; enters the default state
    /// when `startDefault`.
    ComponentStateMachine(GameObject& stateContainer, std::type_index defaultState, bool startDefault)
        : defaultState_(defaultState) {
        std::vector<T*> found;
        stateContainer.GetComponents<T>(found);
        for (T* state : found) AddState(*state);
        if (startDefault) Default();
    }

    /// Registers a state under its own type; a second state of the same type is an error.
    void AddState(T& state) {
        if (!states_.emplace(std::type_index(typeid(state)), Ref<T>(&state)).second)
            throw std::logic_error(std::string("a state machine already has a state of type ") + typeid(state).name());
    }

    /// Refused (false) for a state that is gone or not ready, or while the current one is not complete and not
    /// forced. Otherwise the current state is disabled and becomes the previous one, and `newState` is enabled.
    bool SetState(T* newState, bool forceChange) {
        if (!newState || !Entity::Alive(newState->id()) || !newState->isReady()) return false;
        T* current = state_.get();
        if (current && !current->isComplete() && !forceChange) return false;
        if (current) {
            current->SetEnabled(false);
            previousState_ = current;
        }
        newState->SetEnabled(true);
        state_ = newState;
        return true;
    }
    /// The state registered under `type`; an unregistered type is an error.
    bool SetState(std::type_index type, bool forceChange) { return SetState(Registered(type), forceChange); }
    template <class R>
    bool SetState(bool forceChange) {
        return SetState(std::type_index(typeid(R)), forceChange);
    }
    bool Default() { return SetState(defaultState_, false); }

    template <class R>
    R* GetState() const {
        auto it = states_.find(std::type_index(typeid(R)));
        return it == states_.end() ? nullptr : dynamic_cast<R*>(it->second.get());
    }
    template <class R>
    bool IsActive() const {
        R* s = GetState<R>();
        return s && s->enabled();
    }

    T* state() const { return state_.get(); }
    T* previousState() const { return previousState_.get(); }
    std::vector<T*> allStates() const {
        std::vector<T*> all;
        for (const auto& [type, state] : states_)
            if (T* s = state.get()) all.push_back(s);
        return all;
    }

private:
    T* Registered(std::type_index type) const {
        auto it = states_.find(type);
        if (it == states_.end()) throw std::out_of_range(std::string("no state of type ") + type.name());
        return it->second.get();
    }

    std::unordered_map<std::type_index, Ref<T>> states_;
    std::type_index defaultState_;
    Ref<T> state_;
    Ref<T> previousState_;
};
