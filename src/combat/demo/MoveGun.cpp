/*
 * Turns the barrel about x while W or S is held and tracks the angle in curRotation, whose sign
 * runs opposite to the rotation applied.
 */
#include "combat/demo/MoveGun.h"

#include "engine/input/Input.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

constexpr float HighestTravel = -5;
constexpr float LowestTravel = 45;

}

void MoveGun::Describe(TypeBuilder<MoveGun>& type) {
    type.Field("speed", &MoveGun::speed);
}

void MoveGun::OnFrame() {
    const Input& input = GetWorld().Get<Input>();
    const float step = speed * DeltaTime();
    // The limit is tested before the step, so the last step may end past it: from -4.9, a step of
    // 0.25 gives -5.15.
    if (input.IsHeld(Key::W) && curRotation > HighestTravel) {
        GetTransform().Rotate({step, 0, 0});
        curRotation -= step;
    }
    if (input.IsHeld(Key::S) && curRotation < LowestTravel) {
        GetTransform().Rotate({-step, 0, 0});
        curRotation += step;
    }
}
