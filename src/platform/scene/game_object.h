#pragma once
// A scene object: a name, tag, layer, active flag, placement, children and components. Objects are made through
// GameObject::Create (or by loading and instantiating) and go with Destroy, which takes effect at the end of the frame.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/scene/transform.h"

class Scene;
class TypeInfo;
template <class T>
const TypeInfo& TypeOf();

class GameObject : public Entity {
public:
    /// A new active object at the root of the active scene, or under `parent`.
    static GameObject& Create(std::string name = "GameObject", Transform* parent = nullptr);
    /// A new object outside every scene, for building a tree that is woken as a whole (by the loader).
    static std::unique_ptr<GameObject> CreateDetached(std::string name);
    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    static void Describe(Type<GameObject>& type);

    std::string name;

    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag);
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    /// A template is an inert tree: it gets no hooks or contacts and no tag finds it.
    bool isTemplate() const;
    Scene* scene() const;
    /// The names from the root down, joined by '/'.
    std::string path() const;

    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(TypeOf<T>()));
    }
    Component& AddComponent(const TypeInfo& type);
    /// Takes over a component made elsewhere (by instantiation).
    Component& AdoptComponent(std::unique_ptr<Component> component, const TypeInfo& type);

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->dead_) return t;
        return nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->dead_) out.push_back(t);
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (size_t i = 0; i < transform_.childCount(); ++i)
            if (T* t = transform_.GetChild(i).gameObject().template GetComponentInChildren<T>(includeInactive))
                return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return;
        GetComponents<T>(out);
        for (size_t i = 0; i < transform_.childCount(); ++i)
            transform_.GetChild(i).gameObject().GetComponentsInChildren<T>(out, includeInactive);
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->parent())
            if (T* found = t->gameObject().template GetComponent<T>()) return found;
        return nullptr;
    }
    /// The first component whose type is `type` or derives from it.
    Component* GetComponent(const TypeInfo& type) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// The first active, live object with this tag outside templates, or null.
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindAllWithTag(std::string_view tag);
    /// The live object at a path from a scene root ("root/child"), active or not, or null.
    static GameObject* Find(std::string_view path);

private:
    friend class World;
    friend class Transform;
    friend class Component;

    explicit GameObject(std::string name);
    void SetLocalPositionForTable(Vec3 v);
    void SetLocalEulerAnglesForTable(Vec3 v);
    void SetLocalScaleForTable(Vec3 v);

    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool active_ = true;
    bool dying_ = false;
    bool awake_ = false;  // part of a live scene, rather than a template or a tree being built
    Scene* scene_ = nullptr;
    uint64_t serial_ = 0;
    Transform transform_{*this};
    std::vector<std::unique_ptr<Component>> components_;
};

inline Transform& Component::transform() const { return object_->transform(); }

template <class T>
T* Component::GetComponent() const {
    return object_->GetComponent<T>();
}

/// Destroys the object, with everything under it, at the end of the frame (or after `delay` seconds of game time).
void Destroy(GameObject& object, float delay = 0);
void Destroy(Component& component, float delay = 0);
/// Keeps the object's root, with everything under it, alive across scene loads.
void DontDestroyOnLoad(GameObject& object);
