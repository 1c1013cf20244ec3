/*
 * Keeps local placement as the source and works out world values from it on demand. Setters write
 * local values and call Changed, which marks the whole subtree dirty; Update later rebuilds a
 * dirty matrix, bringing its ancestors up to date first. World setters convert into the parent's
 * space when there is a parent. Children are owned by their parent's list and roots by their
 * scene's, so SetParent moves ownership as well as pointers.
 */
#include "platform/scene/transform.h"

#include <algorithm>
#include <stdexcept>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace {
// Shared by all transforms, so no two changes get the same number; 0 is left for a transform that
// has not changed yet.
uint64_t nextVersion = 1;
}

Transform& Transform::GetChild(size_t index) const {
    if (index >= children_.size()) throw std::out_of_range("child index out of range");
    return children_[index]->transform_;
}

int Transform::siblingIndex() const {
    if (!parent_) {
        Scene* scene = object_.scene();
        // A root in no scene, such as a detached copy, has no siblings to count.
        if (!scene) return 0;
        const auto& roots = scene->roots();
        for (size_t i = 0; i < roots.size(); ++i)
            if (roots[i].get() == &object_) return static_cast<int>(i);
        return 0;
    }
    for (size_t i = 0; i < parent_->children_.size(); ++i)
        if (parent_->children_[i].get() == &object_) return static_cast<int>(i);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& list = parent_->children_;
    int from = siblingIndex();
    // The index is the place after removal: in A B C D, moving A to 2 gives B C A D. Values out of
    // range go to the nearest end.
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    auto moving = std::move(list[from]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + index, std::move(moving));
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty parts are skipped, so /a//b finds the same as a/b, and an empty path gives this
        // transform.
        if (part.empty()) continue;
        const Transform* next = nullptr;
        // The first child of that name that is not dying is taken, with no going back: if two are
        // called a, a/b looks only under the first.
        for (const auto& child : at->children_)
            if (child->name == part && !child->dying_) {
                next = &child->transform_;
                break;
            }
        if (!next) return nullptr;
        at = next;
    }
    return const_cast<Transform*>(at);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    // Starts at this transform itself, so it counts as its own child; SetParent relies on that to
    // refuse an object as its own parent.
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(*this)) throw std::logic_error("an object cannot become a child of its own child");
    // Read before any relinking, since afterwards these would be worked out from the new parent.
    Vec3 worldPosition = position();
    Quat worldRotation = rotation();
    Vec3 worldScale = lossyScale();

    // Take ownership out of the old place.
    std::unique_ptr<GameObject> self;
    Scene* scene = object_.scene();
    if (parent_) {
        auto& list = parent_->children_;
        auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &object_; });
        self = std::move(*it);
        list.erase(it);
    } else if (scene) {
        auto& list = scene->roots_;
        auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &object_; });
        if (it != list.end()) {
            self = std::move(*it);
            list.erase(it);
        }
    }
    if (!self) throw std::logic_error("object " + object_.name + " has no owner to move from");

    // Has to be taken before parent_ changes, to be compared with the state under the new parent.
    bool wasActive = object_.activeInHierarchy();
    parent_ = parent;
    if (parent) {
        parent->children_.push_back(std::move(self));
        object_.scene_ = nullptr;  // children take the scene of their root
    } else {
        Scene* target = scene ? scene : &World::Current().activeScene();
        object_.scene_ = target;
        target->roots_.push_back(std::move(self));
    }

    if (worldPositionStays) {
        Quat parentRotation = parent ? parent->rotation() : Quat(1, 0, 0, 0);
        Vec3 parentScale = parent ? parent->lossyScale() : Vec3(1);
        localRotation_ = glm::normalize(glm::inverse(parentRotation) * worldRotation);
        localPosition_ = parent ? parent->InverseTransformPoint(worldPosition) : worldPosition;
        // The sign carries a mirrored parent over: world 6 under parent -2 gives 6 / 2 * -1 = -3,
        // and -2 * -3 is 6 again. The floor avoids a division by zero; under a zero parent scale
        // the local scale becomes 0.
        localScale_ = worldScale / glm::max(glm::abs(parentScale), Vec3(1e-12f)) * glm::sign(parentScale);
    }
    // Needed even when the local values stay as they were, because the world placement now follows
    // another parent.
    Changed();

    if (object_.awake_ && World::Exists()) {
        bool isActive = object_.activeInHierarchy();
        if (isActive && !wasActive) World::Current().OnActivated(object_);
        if (!isActive && wasActive) World::Current().OnDeactivated(object_);
    }
}

void Transform::SetLocalPosition(const Vec3& position) {
    localPosition_ = position;
    Changed();
}
void Transform::SetLocalRotation(const Quat& rotation) {
    localRotation_ = rotation;
    Changed();
}
void Transform::SetLocalScale(const Vec3& scale) {
    localScale_ = scale;
    Changed();
}
void Transform::SetLocalPlacement(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    localPosition_ = position;
    localRotation_ = rotation;
    localScale_ = scale;
    Changed();
}

void Transform::Changed() {
    version_ = nextVersion++;
    dirty_ = true;
    // The walk does not stop at children that are already dirty, since each needs a fresh version
    // too.
    for (const auto& child : children_) child->transform_.Changed();
}

void Transform::Renumber() { version_ = nextVersion++; }

void Transform::Update() const {
    if (!dirty_) return;
    Mat4 local =
        glm::translate(Mat4(1), localPosition_) * glm::mat4_cast(localRotation_) * glm::scale(Mat4(1), localScale_);
    if (parent_) {
        world_ = parent_->localToWorld() * local;
        // Rotation is multiplied up separately, because the matrix has scale mixed into it.
        worldRotation_ = parent_->rotation() * localRotation_;
    } else {
        world_ = local;
        worldRotation_ = localRotation_;
    }
    dirty_ = false;
}

const Mat4& Transform::localToWorld() const {
    Update();
    return world_;
}
Mat4 Transform::worldToLocal() const { return glm::inverse(localToWorld()); }

Vec3 Transform::position() const {
    if (!parent_) return localPosition_;
    return Vec3(localToWorld()[3]);
}

Quat Transform::rotation() const {
    if (!parent_) return localRotation_;
    Update();
    return worldRotation_;
}

Vec3 Transform::lossyScale() const {
    if (!parent_) return localScale_;
    return parent_->lossyScale() * localScale_;
}

void Transform::SetPosition(const Vec3& position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const Quat& rotation) {
    SetLocalRotation(parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * rotation) : rotation);
}

void Transform::SetPositionAndRotation(const Vec3& position, const Quat& rotation) {
    // A root sets both values with one Changed walk over its subtree; a child makes two, one per
    // setter.
    if (!parent_) {
        localPosition_ = position;
        localRotation_ = rotation;
        Changed();
        return;
    }
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::LookAt(const Vec3& worldPoint, const Vec3& up) {
    Vec3 direction = worldPoint - position();
    // This is the squared length, so a point nearer than 1e-6 units gives no usable direction and
    // the rotation stays.
    if (glm::dot(direction, direction) < 1e-12f) return;
    SetRotation(Math::LookRotation(direction, up));
}

Vec3 Transform::TransformPoint(const Vec3& local) const { return Vec3(localToWorld() * Vec4(local, 1)); }
Vec3 Transform::InverseTransformPoint(const Vec3& world) const { return Vec3(worldToLocal() * Vec4(world, 1)); }
