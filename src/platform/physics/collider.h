#pragma once
// The collider components: the shapes that contacts and queries see on a scene object. A collider moves with the
// nearest Rigidbody above it, or stands still; two still colliders never touch. A collider's layer is its object's.
// Contacts reach every component of the collider's object (and of its body's object), disabled ones included.
// `isTrigger` written directly is noticed at the next physics step; a shape's size goes through its setter.

#include <memory>

#include "platform/physics/physics_types.h"
#include "platform/scene/component.h"

class Rigidbody;
class PhysicsScene;

class Collider : public Component {
public:
    static void Describe(Type<Collider>& type);

    bool isTrigger = false;
    Vec3 center{0};

    void SetTrigger(bool trigger);
    /// The world bounds of the collider as it stands now.
    Bounds bounds() const;
    /// The body that it moves with, or null.
    Rigidbody* attachedRigidbody() const;
    ColliderId id() const { return id_; }

    void Enabled() override;
    void Disabled() override;
    void Destroyed() override;

protected:
    virtual ColliderShape MakeShape() const = 0;
    /// Tells the physics that the shape's fields changed.
    void ShapeChanged();

private:
    friend class PhysicsScene;
    friend class Rigidbody;

    ColliderId id_;
    Ref<Rigidbody> body_;
    uint64_t placedVersion_ = 0;
    int placedLayer_ = -1;
    bool placedTrigger_ = false;
    int listed_ = -1;  // index in the physics scene's list while enabled
};

class SphereCollider : public Collider {
public:
    static void Describe(Type<SphereCollider>& type);
    float radius = 0.5f;
    void SetRadius(float r) {
        radius = r;
        ShapeChanged();
    }

protected:
    ColliderShape MakeShape() const override { return SphereShape{center, radius}; }
};

class BoxCollider : public Collider {
public:
    static void Describe(Type<BoxCollider>& type);
    Vec3 size{1};
    void SetSize(const Vec3& s) {
        size = s;
        ShapeChanged();
    }

protected:
    ColliderShape MakeShape() const override { return BoxShape{center, size}; }
};

/// A collider of triangles, fed at run time with a generated mesh.
class MeshCollider : public Collider {
public:
    static void Describe(Type<MeshCollider>& type);
    void SetMesh(std::shared_ptr<const TriangleMesh> mesh) {
        mesh_ = std::move(mesh);
        ShapeChanged();
    }
    const std::shared_ptr<const TriangleMesh>& mesh() const { return mesh_; }

protected:
    ColliderShape MakeShape() const override { return MeshShape{mesh_}; }

private:
    std::shared_ptr<const TriangleMesh> mesh_;
};

/// A physical contact as one side sees it.
struct Collision {
    Collider* collider = nullptr;  ///< the other side
    GameObject* gameObject = nullptr;
    Vec3 point{0};
    Vec3 normal{0};  ///< from the other side towards this one
    Vec3 relativeVelocity{0};
};
