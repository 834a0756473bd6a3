#pragma once

#include "engine/scene/GameObject.h"

class Rigidbody;

/// A shape that follows its object's pose and scale. It belongs to the nearest body on or above its object.
class Collider : public Component {
public:
    Vec3 Center{0};
    bool IsTrigger = false;

    Rigidbody* Body() const;
    Vec3 WorldCenter() const { return Object().TransformPoint(Center); }

    struct Shape {
        enum class Kind { Box, Sphere, Capsule };
        Kind kind;
        /// In world units. A sphere's radius is x; a capsule stands along y, with radius x and half its straight part
        /// y.
        Vec3 halfSize;
        Quat turn{1, 0, 0, 0};  ///< From the object's rotation to the shape's.

        bool operator==(const Shape&) const = default;
    };
    virtual Shape WorldShape() const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class BoxCollider : public Collider {
public:
    Vec3 Size;

    explicit BoxCollider(Vec3 size = Vec3(1)) : Size(size) {}
    Shape WorldShape() const override;
};

class SphereCollider : public Collider {
public:
    float Radius;

    explicit SphereCollider(float radius = 0.5f) : Radius(radius) {}
    Shape WorldShape() const override;
};

class CapsuleCollider : public Collider {
public:
    float Radius;
    float Height;       ///< From tip to tip.
    int Direction = 1;  ///< The local axis it stands along: 0 is x, 1 is y, 2 is z.

    explicit CapsuleCollider(float radius = 0.5f, float height = 2) : Radius(radius), Height(height) {}
    Shape WorldShape() const override;
};

/// A solid contact, as one side sees it.
struct Collision {
    Ref<Collider> Other;
    Vec3 Point;
    Vec3 Normal;  ///< Away from the other collider.
    Vec3 RelativeVelocity;
};

/// Components that derive from this hear the contacts of the colliders on their object, and of all colliders of the
/// body on their object, also while disabled.
class ContactListener {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

protected:
    ~ContactListener() = default;
};
