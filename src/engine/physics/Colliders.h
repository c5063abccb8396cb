#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class Mesh;

class BoxCollider : public Collider {
public:
    static void Describe(TypeBuilder<BoxCollider>& type);

    Vec3 Size() const { return size; }
    void SetSize(Vec3 value);

    Shape MakeShape(Vec3 scale) const override;

private:
    Vec3 size{1};
};

class SphereCollider : public Collider {
public:
    static void Describe(TypeBuilder<SphereCollider>& type);

    float Radius() const { return radius; }
    void SetRadius(float value);

    Shape MakeShape(Vec3 scale) const override;

private:
    float radius = 0.5f;
};

/// A capsule along its object's up axis. The height includes both caps.
class CapsuleCollider : public Collider {
public:
    static void Describe(TypeBuilder<CapsuleCollider>& type);

    Shape MakeShape(Vec3 scale) const override;

private:
    float radius = 0.5f;
    float height = 2;
};

/// The triangles of a mesh, or the convex hull round them. Without a mesh of its own it takes the one that its
/// object draws. It costs far more than a box, and only a convex one can belong to a Body.
class MeshCollider : public Collider {
public:
    static void Describe(TypeBuilder<MeshCollider>& type);

    Shape MakeShape(Vec3 scale) const override;

private:
    Ref<Mesh> mesh;
    bool convex = false;
};

/// The ground of the Terrain on its object.
class TerrainCollider : public Collider {
public:
    Shape MakeShape(Vec3 scale) const override;
};

}
