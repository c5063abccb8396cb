/*
 * Turns the settings of the collider components into Shapes under the scale that the caller gives.
 * The setters store a value and then call Reshape, so that the physical world reads it. A mesh
 * without indices or a terrain too small for one cell gives a Shape of kind None.
 */
#include "engine/physics/Colliders.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/terrain/Terrain.h"

namespace engine {

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type) {
    type.Base<Collider>();
    type.Field("Size", &BoxCollider::size);
}

void BoxCollider::SetSize(Vec3 value) {
    size = value;
    Reshape();
}

Shape BoxCollider::MakeShape(Vec3 scale) const {
    return {Shape::Kind::Box, size * scale * 0.5f};
}

void SphereCollider::Describe(TypeBuilder<SphereCollider>& type) {
    type.Base<Collider>();
    type.Field("Radius", &SphereCollider::radius);
}

void SphereCollider::SetRadius(float value) {
    radius = value;
    Reshape();
}

Shape SphereCollider::MakeShape(Vec3 scale) const {
    const Vec3 stretch = glm::abs(scale);
    // A ball cannot be stretched, so the largest axis wins: radius 0.5 under scale (1, -3, 2)
    // gives 1.5.
    return {Shape::Kind::Sphere, Vec3(radius * std::max({stretch.x, stretch.y, stretch.z}))};
}

void CapsuleCollider::Describe(TypeBuilder<CapsuleCollider>& type) {
    type.Base<Collider>();
    type.Field("Radius", &CapsuleCollider::radius);
    type.Field("Height", &CapsuleCollider::height);
}

Shape CapsuleCollider::MakeShape(Vec3 scale) const {
    const Vec3 stretch = glm::abs(scale);
    const float width = std::abs(radius) * std::max(stretch.x, stretch.z);
    // Half the height never falls below the radius, as both caps must fit: radius 1 and height 1
    // at scale 1 give a ball of radius 1.
    return {Shape::Kind::Capsule, {width, std::max(height * stretch.y / 2, width), width}};
}

void MeshCollider::Describe(TypeBuilder<MeshCollider>& type) {
    type.Base<Collider>();
    type.Field("Mesh", &MeshCollider::mesh);
    type.Field("Convex", &MeshCollider::convex);
}

Shape MeshCollider::MakeShape(Vec3 scale) const {
    const Mesh& source = mesh ? *mesh : *GetOwner().Find<MeshRenderer>()->GetMesh();
    if (source.Indices().empty())
        return {};
    Shape shape{convex ? Shape::Kind::Hull : Shape::Kind::Triangles, source.GetBounds().extents * scale};
    for (const std::uint32_t index : source.Indices())
        shape.corners.push_back(source.Vertices().at(index).position * scale);
    return shape;
}

Shape TerrainCollider::MakeShape(Vec3 /*scale*/) const {
    const HeightField& field = GetOwner().Find<Terrain>()->GetHeightField();
    if (field.columns < 2 || field.rows < 2)
        return {};
    // The heights are borrowed, so the field must outlive the Shape.
    return {.kind = Shape::Kind::Terrain, .heights = &field};
}

}
