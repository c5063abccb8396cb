#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Where an object is, how it is turned and how large it is. Every object has exactly one; its parent and children
/// are those of the object. Values that are not finite are refused with an exception.
class Transform : public Component {
public:
    static void Describe(TypeBuilder<Transform>& type);

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalEuler() const { return ToEuler(localRotation); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return Vec3(Matrix()[3]); }
    Quat Rotation() const;
    Vec3 Euler() const { return ToEuler(Rotation()); }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    void SetPose(Vec3 position, Quat rotation);

    /// The product of the scales from the root down, which is exact unless a turned child is stretched.
    Vec3 WorldScale() const;

    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    Vec3 Forward() const { return Rotation() * Axis::Forward; }

    /// Moves along, or turns about, the object's own axes.
    void MoveLocal(Vec3 offset) { SetPosition(Position() + Rotation() * offset); }
    void Rotate(Vec3 degrees) { SetLocalRotation(localRotation * FromEuler(degrees)); }

    /// Does nothing for the object's own position.
    void LookAt(Vec3 point, Vec3 up = Axis::Up);

    /// Points are moved, turned and scaled; directions only turned.
    Vec3 PointToWorld(Vec3 point) const { return Vec3(Matrix() * Vec4(point, 1)); }
    Vec3 PointToLocal(Vec3 point) const;
    Vec3 DirectionToWorld(Vec3 direction) const { return Rotation() * direction; }
    Vec3 DirectionToLocal(Vec3 direction) const { return Inverse(Rotation()) * direction; }

    /// From local to world space.
    const Mat4& Matrix() const {
        if (stale)
            Recompute();
        return matrix;
    }

    /// Changes whenever the world pose may have, so that others can keep what they derive from it.
    std::uint32_t Version() const {
        Matrix();
        return version;
    }

    /// Absent for a root.
    Ref<Transform> Parent() const { return parent; }
    Transform& Root() const;
    int ChildCount() const;

    /// Throws for a bad index.
    Transform& Child(int index) const;

private:
    friend class SceneObject;

    void Invalidate();
    void Recompute() const;

    Transform* parent = nullptr;
    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1};

    mutable bool stale = true;
    mutable std::uint32_t version = 0;
    mutable Quat worldRotation;
    mutable Mat4 matrix;
};

}
