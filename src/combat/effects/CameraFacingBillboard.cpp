/*
 * Aims along the camera's forward direction rather than at the camera itself; without a main
 * camera the rotation stays as it was.
 */
#include "combat/effects/CameraFacingBillboard.h"

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

using namespace engine;

void CameraFacingBillboard::OnFrame() {
    if (const Ref<Camera> camera = Camera::Main(GetWorld())) {
        const Transform& view = camera->GetTransform();
        GetTransform().LookAt(GetTransform().Position() + view.Forward(), view.Up());
    }
}
