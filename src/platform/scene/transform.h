#pragma once
// The placement of a scene object: position, rotation and scale relative to its parent, with the world placement
// cached until something above it moves. The transform also holds the object's children, which it owns.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : object_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return object_; }

    Transform* parent() const { return parent_; }
    /// Moves the object under `parent` (null: to the root of its scene). With `worldPositionStays` its world
    /// placement is kept, else its local placement.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    size_t childCount() const { return children_.size(); }
    Transform& GetChild(size_t index) const;
    int siblingIndex() const;
    void SetSiblingIndex(int index);
    /// The descendant at a path of child names separated by '/'; null when none.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;
    Transform& root();

    const Vec3& localPosition() const { return localPosition_; }
    const Quat& localRotation() const { return localRotation_; }
    const Vec3& localScale() const { return localScale_; }
    Vec3 localEulerAngles() const { return Math::ToEuler(localRotation_); }
    void SetLocalPosition(const Vec3& position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(Math::Euler(degrees)); }
    void SetLocalScale(const Vec3& scale);
    void SetLocalPlacement(const Vec3& position, const Quat& rotation, const Vec3& scale);

    Vec3 position() const;
    Quat rotation() const;
    Vec3 eulerAngles() const { return Math::ToEuler(rotation()); }
    /// The world scale, ignoring shear.
    Vec3 lossyScale() const;
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    void SetEulerAngles(const Vec3& degrees) { SetRotation(Math::Euler(degrees)); }
    void SetPositionAndRotation(const Vec3& position, const Quat& rotation);
    void Translate(const Vec3& worldOffset) { SetPosition(position() + worldOffset); }
    void Rotate(const Vec3& localDegrees) { SetLocalRotation(localRotation_ * Math::Euler(localDegrees)); }
    void LookAt(const Vec3& worldPoint, const Vec3& up = {0, 1, 0});

    Vec3 forward() const { return Math::Forward(rotation()); }
    Vec3 right() const { return Math::Right(rotation()); }
    Vec3 up() const { return Math::Up(rotation()); }

    const Mat4& localToWorld() const;
    Mat4 worldToLocal() const;
    Vec3 TransformPoint(const Vec3& local) const;
    Vec3 InverseTransformPoint(const Vec3& world) const;
    Vec3 TransformDirection(const Vec3& local) const { return rotation() * local; }
    Vec3 InverseTransformDirection(const Vec3& world) const { return glm::inverse(rotation()) * world; }

    /// A number that changes whenever the world placement changes; physics and drawing compare it.
    uint64_t version() const { return version_; }

private:
    friend class GameObject;
    friend class World;

    void Changed();
    /// A fresh version for a change that physics notices with the placement (the object's layer).
    void Renumber();
    void Update() const;

    GameObject& object_;
    Transform* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;

    Vec3 localPosition_{0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1};

    mutable bool dirty_ = true;
    mutable Mat4 world_{1};
    mutable Quat worldRotation_{1, 0, 0, 0};
    uint64_t version_ = 0;
};
