/*
 * Aims the transform at the main camera's position each frame; without a main camera it keeps its
 * last rotation.
 */
#include "combat/effects/LookRotation.h"

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

void LookRotation::OnFrame() {
    if (const engine::Ref<engine::Camera> camera = engine::Camera::Main(GetWorld()))
        GetTransform().LookAt(camera->GetTransform().Position(), engine::Axis::Up);
}
