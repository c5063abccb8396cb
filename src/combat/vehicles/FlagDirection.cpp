/*
 * Keeps the cloth's wind and gusts from wake as base vectors and gives it copies turned by the
 * root's rotation each frame.
 */
#include "combat/vehicles/FlagDirection.h"

#include "engine/physics/Cloth.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

using namespace engine;

void FlagDirection::Describe(TypeBuilder<FlagDirection>& /*type*/) {}

void FlagDirection::OnWake() {
    flag = GetOwner().Find<Cloth>();
    if (flag) {
        baseAcceleration = flag->Wind;
        baseRandomAcceleration = flag->Gusts;
    }
}

void FlagDirection::OnFrame() {
    if (!flag)
        return;
    const Quat turn = GetTransform().Root().Rotation();
    // Starts from the stored base; turning the current wind would add the rotation again each
    // frame.
    flag->Wind = turn * baseAcceleration;
    flag->Gusts = turn * baseRandomAcceleration;
}

void FlagDirection::OnVisibilityChanged(bool visible) {
    if (flag)
        flag->SetEnabled(visible);
}
