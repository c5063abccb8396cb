/*
 * Stores a local pose and derives the world matrix and rotation from it on demand. A setter
 * changes a local field, and Invalidate then marks the whole branch stale; the next read through
 * Matrix() recomputes this transform, after any stale ancestors. The world setters convert through
 * the parent and end in the local ones, so checking and marking happen in one place.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/SceneObject.h"

namespace engine {

namespace {

// Adding the parts checks them all at once: a NaN or an infinity stays in the sum, and opposite
// infinities add up to NaN.
void RequireFinite(float sumOfParts) {
    if (!std::isfinite(sumOfParts))
        throw std::domain_error("a pose must be finite");
}

}

void Transform::Describe(TypeBuilder<Transform>& type) {
    type.Field("LocalPosition", &Transform::localPosition);
    type.Field("LocalRotation", &Transform::localRotation);
    type.Field("LocalScale", &Transform::localScale);
    type.Method("SetLocalPosition", &Transform::SetLocalPosition);
    type.Method("SetLocalScale", &Transform::SetLocalScale);
}

void Transform::SetLocalPosition(Vec3 position) {
    if (position == localPosition)
        return;
    RequireFinite(position.x + position.y + position.z);
    localPosition = position;
    Invalidate();
}

void Transform::SetLocalRotation(Quat rotation) {
    if (rotation == localRotation)
        return;
    RequireFinite(rotation.x + rotation.y + rotation.z + rotation.w);
    localRotation = glm::normalize(rotation);
    Invalidate();
}

void Transform::SetLocalScale(Vec3 scale) {
    if (scale == localScale)
        return;
    RequireFinite(scale.x + scale.y + scale.z);
    localScale = scale;
    Invalidate();
}

Quat Transform::Rotation() const {
    // Called only to bring worldRotation up to date.
    Matrix();
    return worldRotation;
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->PointToLocal(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    SetLocalRotation(parent ? Inverse(parent->Rotation()) * rotation : rotation);
}

void Transform::SetPose(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vec3 Transform::WorldScale() const {
    return parent ? parent->WorldScale() * localScale : localScale;
}

void Transform::LookAt(Vec3 point, Vec3 up) {
    if (!Approximately(point, Position()))
        SetRotation(LookRotation(point - Position(), up));
}

// Undoes the ancestors first, from the root down. With an unturned root parent at x = 10 and scale
// 2, world x = 16 becomes 3 in the parent's space, and then this transform's own pose is undone.
Vec3 Transform::PointToLocal(Vec3 point) const {
    const Vec3 scaled = Inverse(localRotation) * ((parent ? parent->PointToLocal(point) : point) - localPosition);
    return {Ratio(scaled.x, localScale.x), Ratio(scaled.y, localScale.y), Ratio(scaled.z, localScale.z)};
}

Transform& Transform::Root() const {
    return parent ? parent->Root() : GetTransform();
}

int Transform::ChildCount() const {
    return static_cast<int>(GetOwner().Children().size());
}

Transform& Transform::Child(int index) const {
    return GetOwner().Children().at(static_cast<size_t>(index))->GetTransform();
}

void Transform::Invalidate() {
    // The descendants of a stale transform are stale already.
    if (std::exchange(stale, true))
        return;
    for (SceneObject* child : GetOwner().Children())
        child->GetTransform().Invalidate();
}

void Transform::Recompute() const {
    matrix = ComposeMatrix(localPosition, localRotation, localScale);
    worldRotation = localRotation;
    if (parent) {
        matrix = parent->Matrix() * matrix;
        // The call to Matrix() above has already refreshed the parent's worldRotation.
        worldRotation = parent->worldRotation * localRotation;
    }
    // Cleared only after the parent is fresh, so a fresh transform has no stale ancestor; the
    // early return in Invalidate depends on that.
    stale = false;
    ++version;
}

}
