/*
 * Holds an object's own state and tells the World about the changes it has to act on. The awake_
 * flag decides this: a detached tree or a template changes silently, while an awake object reports
 * tag changes, activation and new components. Parents own their children through the transform,
 * and questions about scene, path or effective activity are answered by walking up the parents.
 */
#include "platform/scene/game_object.h"

#include <stdexcept>

#include "platform/scene/type.h"
#include "platform/scene/world.h"

GameObject::GameObject(std::string name) : name(std::move(name)) {}
GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name, Transform* parent) {
    // The constructor is private, so std::make_unique cannot call it.
    std::unique_ptr<GameObject> object(new GameObject(std::move(name)));
    GameObject& made = *object;
    if (parent) {
        made.transform_.parent_ = parent;
        // A child is awake exactly when its parent is, so children added to a tree under
        // construction stay inert with it.
        made.awake_ = parent->gameObject().awake_;
        parent->children_.push_back(std::move(object));
        // The empty old tag marks an object that had none before; the call follows the insertion,
        // so the world sees the child in its place.
        if (made.awake_) World::Current().OnTagChanged(made, "");
    } else {
        World::Current().AddRoot(std::move(object), World::Current().activeScene());
    }
    return made;
}

std::unique_ptr<GameObject> GameObject::CreateDetached(std::string name) {
    return std::unique_ptr<GameObject>(new GameObject(std::move(name)));
}

void GameObject::Describe(Type<GameObject>& type) {
    // Properties given only a getter, such as activeInHierarchy and position, are read-only in the
    // table.
    type.Field("name", &GameObject::name)
        .Property("active", &GameObject::activeSelf, &GameObject::SetActive)
        .Property("activeInHierarchy", &GameObject::activeInHierarchy)
        .Property("layer", &GameObject::layer, &GameObject::SetLayer)
        .Property<std::string>("tag", &GameObject::tag, &GameObject::SetTag)
        .Property<Vec3>(
            "localPosition", [](const GameObject& o) { return o.transform().localPosition(); },
            &GameObject::SetLocalPositionForTable)
        .Property<Vec3>(
            "localEulerAngles", [](const GameObject& o) { return o.transform().localEulerAngles(); },
            &GameObject::SetLocalEulerAnglesForTable)
        .Property<Vec3>(
            "localScale", [](const GameObject& o) { return o.transform().localScale(); },
            &GameObject::SetLocalScaleForTable)
        .Property("position", [](const GameObject& o) { return o.transform().position(); });
}

void GameObject::SetLocalPositionForTable(Vec3 v) { transform_.SetLocalPosition(v); }
void GameObject::SetLocalEulerAnglesForTable(Vec3 v) { transform_.SetLocalEulerAngles(v); }
void GameObject::SetLocalScaleForTable(Vec3 v) { transform_.SetLocalScale(v); }

void GameObject::SetTag(std::string tag) {
    if (tag == tag_) return;
    // The old tag is kept because the world is told both the old and the new one.
    std::string old = std::move(tag_);
    tag_ = std::move(tag);
    if (awake_ && World::Exists()) World::Current().OnTagChanged(*this, old);
}

void GameObject::SetLayer(int layer) {
    // Checked before anything is stored, so a refused layer leaves the object unchanged.
    if (layer < 0 || layer > 31) throw std::out_of_range("layer " + std::to_string(layer) + " is not in 0..31");
    layer_ = layer;
    transform_.Renumber();  // a change of layer is noticed as a change of placement
}

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &transform_; t; t = t->parent())
        if (!t->gameObject().active_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (active == active_) return;
    // The world is told only if the effective state changes. Under an inactive parent,
    // SetActive(true) sets the flag, but activeInHierarchy stays false and no call is made.
    bool parentActive = !transform_.parent() || transform_.parent()->gameObject().activeInHierarchy();
    // Set before the world is called, so that code run from there reads the new state.
    active_ = active;
    if (!awake_ || !parentActive || !World::Exists()) return;
    if (active)
        World::Current().OnActivated(*this);
    else
        World::Current().OnDeactivated(*this);
}

bool GameObject::isTemplate() const {
    // A detached tree has no scene and so does not count as a template.
    Scene* s = scene();
    return s && s->kind() == Scene::Kind::Templates;
}

Scene* GameObject::scene() const {
    const Transform* t = &transform_;
    while (t->parent()) t = t->parent();
    // Only the root's scene_ is read; Create does not set it for a child.
    return t->gameObject().scene_;
}

std::string GameObject::path() const {
    std::string result = name;
    // Names are put in front while walking up: "hand", then "arm/hand", then "body/arm/hand".
    for (const Transform* t = transform_.parent(); t; t = t->parent()) result = t->gameObject().name + "/" + result;
    return result;
}

Component& GameObject::AddComponent(const TypeInfo& type) {
    std::unique_ptr<Component> made = type.CreateComponent();
    if (!made) throw std::logic_error("type " + type.name() + " cannot be made as a component");
    return AdoptComponent(std::move(made), type);
}

Component& GameObject::AdoptComponent(std::unique_ptr<Component> component, const TypeInfo& type) {
    Component& c = *component;
    // The owner and type must be set before OnActivated, since a component that wakes may ask for
    // its object.
    c.object_ = this;
    c.type_ = &type;
    components_.push_back(std::move(component));
    if (awake_ && World::Exists()) World::Current().OnActivated(*this);  // wakes only what has not woken yet
    return c;
}

Component* GameObject::GetComponent(const TypeInfo& type) const {
    // Dead components are passed over, so a later live one of the same type can be found.
    for (const auto& c : components_)
        if (!c->dead_ && type.FromComponent(c.get())) return c.get();
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) { return World::Current().FindWithTag(tag); }
std::vector<GameObject*> GameObject::FindAllWithTag(std::string_view tag) {
    return World::Current().FindAllWithTag(tag);
}

GameObject* GameObject::Find(std::string_view path) {
    if (!path.empty() && path.front() == '/') path.remove_prefix(1);
    size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    World& world = World::Current();
    // The active scene is searched first, so it wins over the persistent scene when both have the
    // path. A root that is being destroyed is skipped.
    for (Scene* scene : {&world.activeScene(), &world.persistentScene()})
        for (const auto& root : scene->roots())
            if (root->name == rootName && !root->dying_)
                if (Transform* found = root->transform().Find(rest)) return &found->gameObject();
    return nullptr;
}

void Destroy(GameObject& object, float delay) { World::Current().Destroy(object, delay); }
void Destroy(Component& component, float delay) { World::Current().Destroy(component, delay); }
void DontDestroyOnLoad(GameObject& object) { World::Current().DontDestroyOnLoad(object); }
