#pragma once
// Ref<T> is how anything points at an object or component: a slot and a generation, empty once its target is gone.
// Using an empty Ref throws EmptyRefError; test it first where the target may have gone.

#include <concepts>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "platform/core/entity.h"

class EmptyRefError : public std::logic_error {
public:
    explicit EmptyRefError(const std::string& typeName) : std::logic_error("empty reference to " + typeName) {}
};

template <class T>
class Ref {
public:
    using Target = T;

    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : id_(target ? static_cast<const Entity*>(target)->id() : EntityId{}) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires std::derived_from<U, T> Ref(const Ref<U>& other) : id_(other.id()) {}

    /// The target, or null when it has gone.
    T* get() const { return static_cast<T*>(Entity::Find(id_)); }
    T& operator*() const { return *checked(); }
    T* operator->() const { return checked(); }
    explicit operator bool() const { return get() != nullptr; }

    EntityId id() const { return id_; }
    bool operator==(const Ref& other) const { return id_ == other.id_; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

    /// A Ref rebuilt from a handle; the caller vouches that the handle is of a T.
    static Ref FromId(EntityId id) {
        Ref ref;
        ref.id_ = id;
        return ref;
    }

private:
    T* checked() const {
        T* target = get();
        if (!target) throw EmptyRefError(typeid(T).name());
        return target;
    }

    EntityId id_;
};

/// The target as a U when it is one, else an empty Ref.
template <class U, class T>
Ref<U> RefCast(const Ref<T>& ref) {
    return Ref<U>(dynamic_cast<U*>(ref.get()));
}
