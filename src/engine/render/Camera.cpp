/*
 * Converts between world, viewport and screen, and builds the world-to-clip matrix. All of this
 * rests on HalfSpan, which grows in proportion to the depth; the screen versions only scale by the
 * pixel size. While enabled, a camera is listed in the stage, where Main looks for it.
 */
#include "engine/render/Camera.h"

#include "engine/platform/Screen.h"
#include "engine/render/Stage.h"
#include "engine/scene/World.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace engine {

namespace {

constexpr int CameraOrder = -900;
constexpr float MinNear = 0.01f;

}

void Camera::Describe(TypeBuilder<Camera>& type) {
    type.Order(CameraOrder);
    type.Field("FieldOfView", &Camera::FieldOfView);
    type.Field("Near", &Camera::Near);
    type.Field("Far", &Camera::Far);
    type.Field("Depth", &Camera::Depth);
    type.Field("IsMain", &Camera::IsMain);
    type.Field("VisibleLayers", &Camera::VisibleLayers);
    type.Field("Backdrop", &Camera::Backdrop);
    type.Field("Background", &Camera::Background);
}

Ref<Camera> Camera::Main(const World& world) {
    Camera* main = nullptr;
    // With >=, the later in the list wins between equal depths.
    for (Camera* camera : world.Get<Stage>().Cameras())
        if (camera->IsMain && (!main || camera->Depth >= main->Depth))
            main = camera;
    return main;
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 local = GetTransform().DirectionToLocal(point - GetTransform().Position());
    // The view at depth z is 2 * z * HalfSpan across. At 60 degrees, a point 10 ahead and 5.77 up
    // gives 5.77 / 11.55 + 0.5, about 1, the top edge.
    const Vec2 span = HalfSpan() * (2 * local.z);
    return {Ratio(local.x, span.x) + 0.5f, Ratio(local.y, span.y) + 0.5f, local.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    return WorldToViewport(point) * Vec3(ScreenSize(), 1);
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    const Vec3 local = Vec3((Vec2(point) * 2.0f - 1.0f) * HalfSpan(), 1) * point.z;
    return GetTransform().Position() + GetTransform().DirectionToWorld(local);
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    return ViewportToWorld(point / Vec3(ScreenSize(), 1));
}

Ray Camera::ViewportRay(Vec2 point) const {
    // Left with a z of 1, so that Near times it lies at depth Near; normalized first, it would
    // fall short towards the edges.
    const Vec3 ahead = GetTransform().DirectionToWorld(Vec3((point * 2.0f - 1.0f) * HalfSpan(), 1));
    return {GetTransform().Position() + ahead * Near, Normalized(ahead)};
}

Ray Camera::ScreenRay(Vec2 point) const {
    return ViewportRay(point / ScreenSize());
}

Vec2 Camera::HalfSpan() const {
    // Half the angle must stay below 90 degrees, where the tangent has no bound, and above 0,
    // where the view has no size.
    const float height = std::tan(Clamp(FieldOfView, 1, 179) * DegreesToRadians / 2);
    return {height * ScreenSize().x / ScreenSize().y, height};
}

Mat4 Camera::WorldToClip() const {
    // A near distance of 0 would give the frustum no width to divide by. Far is likewise kept
    // beyond near.
    const float near = std::max(Near, MinNear);
    const Vec2 span = HalfSpan() * near;
    const Quat turn = Inverse(GetTransform().Rotation());
    return glm::frustumLH_NO(-span.x, span.x, -span.y, span.y, near, std::max(Far, 2 * near)) *
           ComposeMatrix(turn * -GetTransform().Position(), turn, Vec3(1));
}

bool Camera::Reaches(const Bounds& box, int layer) const {
    if (!VisibleLayers.Has(layer))
        return false;
    const float limit = LayerCullDistances[layer];
    const Vec3 eye = GetTransform().Position();
    // Measured to the box's nearest point, so a large box is not dropped for a distant centre.
    return limit <= 0 || Distance(eye, box.ClosestPoint(eye)) <= limit;
}

void Camera::OnEnabled() {
    GetWorld().Get<Stage>().cameras.push_back(this);
}

void Camera::OnDisabled() {
    std::erase(GetWorld().Get<Stage>().cameras, this);
}

Vec2 Camera::ScreenSize() const {
    return GetWorld().Get<Screen>().Size();
}

}
