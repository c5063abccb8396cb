/*
 * Rotates its object about y by speed times frame time, without a limit on the angle; with both
 * keys held the two turns cancel out.
 */
#include "combat/demo/MoveTurret.h"

#include "engine/input/Input.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

using namespace engine;

void MoveTurret::Describe(TypeBuilder<MoveTurret>& type) {
    type.Field("speed", &MoveTurret::speed);
}

void MoveTurret::OnFrame() {
    const Input& input = GetWorld().Get<Input>();
    if (input.IsHeld(Key::D))
        GetTransform().Rotate({0, speed * DeltaTime(), 0});
    if (input.IsHeld(Key::A))
        GetTransform().Rotate({0, -speed * DeltaTime(), 0});
}
