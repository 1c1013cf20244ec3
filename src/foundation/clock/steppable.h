#pragma once
// What a clock advances: anything that steps by a time, says when it is done, and may ask to survive the default
// clock's purge at a scene start. Tweens, clocks themselves (so clocks nest), followers and song players are
// steppables.
//
// A clock holds a plain steppable (a tween) by shared ownership and a component (another clock, a follower) by its
// handle, so nothing that a clock lists can be freed under it: a component that has gone is simply dropped.

#include <concepts>
#include <memory>

#include "platform/core/entity.h"

class Steppable {
public:
    virtual ~Steppable() = default;

    /// Advances by `time` units of the calling clock.
    virtual void Step(float time) = 0;
    /// A clock stops stepping a complete steppable and removes it, unless it retains it.
    virtual bool IsComplete() const = 0;
    /// When true, the default clock's purge at a scene start keeps it.
    virtual bool dontRemoveOnLoad() const = 0;
    virtual void SetDontRemoveOnLoad(bool keep) = 0;
};

/// How a clock holds one steppable.
class SteppableRef {
public:
    SteppableRef() = default;
    /// Shares ownership of a plain steppable.
    template <class T>
    requires std::derived_from<T, Steppable> SteppableRef(std::shared_ptr<T> owned)
        : target_(owned.get()), owned_(std::move(owned)) {}
    /// Refers to a component, which the world owns; it reads as gone once the component is destroyed.
    template <class T>
    requires(std::derived_from<T, Steppable>&& std::derived_from<T, Entity>) SteppableRef(T& component)
        : target_(&component), entity_(component.id()) {}

    /// The steppable, or null once a component has gone.
    Steppable* get() const {
        if (entity_ && !Entity::Alive(entity_)) return nullptr;
        return target_;
    }
    bool Is(const Steppable& steppable) const { return get() == &steppable; }
    explicit operator bool() const { return get() != nullptr; }

private:
    Steppable* target_ = nullptr;
    std::shared_ptr<Steppable> owned_;
    EntityId entity_;
};
