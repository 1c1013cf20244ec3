#pragma once
// The base of everything that stands on a scene object and takes part in its life: the hooks that the world calls, in
// this order for one component: Created, Enabled, Started, then every step PhysicsStep, Frame and AfterFrame, and at
// the end Disabled and Destroyed. Contacts, focus, pause and quit come as they happen. Only components that override a
// per-frame hook are visited for it, in creation order.

#include <coroutine>
#include <memory>
#include <string>

#include "platform/core/entity.h"
#include "platform/core/ref.h"

class GameObject;
class Transform;
class TypeInfo;
class Routine;
class Collider;
struct Collision;
template <class T>
class Type;

class Component : public Entity {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    ~Component() override;

    static void Describe(Type<Component>& type);

    GameObject& gameObject() const { return *object_; }
    /// Defined with GameObject, so that the many per-frame calls cost no call.
    inline Transform& transform() const;
    const TypeInfo& type() const { return *type_; }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active in the hierarchy, and not being destroyed.
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    /// Runs a routine owned by this component: it ends with the component or when its object goes inactive.
    void StartRoutine(Routine routine);
    void StopAllRoutines();

    // Hooks; the base versions do nothing.
    virtual void Created() {}
    virtual void Enabled() {}
    virtual void Started() {}
    virtual void PhysicsStep() {}
    virtual void Frame() {}
    virtual void AfterFrame() {}
    virtual void Disabled() {}
    virtual void Destroyed() {}
    virtual void TriggerEntered(Collider& /*other*/) {}
    virtual void TriggerStayed(Collider& /*other*/) {}
    virtual void TriggerExited(Collider& /*other*/) {}
    virtual void CollisionEntered(const Collision& /*collision*/) {}
    virtual void CollisionStayed(const Collision& /*collision*/) {}
    virtual void CollisionExited(const Collision& /*collision*/) {}
    virtual void FocusChanged(bool /*focused*/) {}
    virtual void PauseChanged(bool /*paused*/) {}
    virtual void Quitting() {}

    /// A scene controller brackets the waking of its scene: SceneWaking runs before any other component of the scene
    /// is created, and the controller's own Created after all of theirs.
    virtual bool controlsScene() const { return false; }
    virtual void SceneWaking() {}

private:
    friend class GameObject;
    friend class World;

    GameObject* object_ = nullptr;
    const TypeInfo* type_ = nullptr;
    bool enabled_ = true;
    // Life state, kept by the world.
    bool created_ = false;
    bool enabledCalled_ = false;
    bool started_ = false;
    bool dying_ = false;
    bool dead_ = false;
    uint64_t serial_ = 0;
};
