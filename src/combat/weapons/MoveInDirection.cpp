/*
 * Moves its object by setting the position each physics step.
 */
#include "combat/weapons/MoveInDirection.h"

#include "engine/scene/Transform.h"

using namespace engine;

namespace {

constexpr float FallSpeed = 50;
constexpr float DriftLossPerSecond = 0.98f;

}

void MoveInDirection::Describe(TypeBuilder<MoveInDirection>& type) {
    type.Field("Speed", &MoveInDirection::Speed);
    type.Field("Direction", &MoveInDirection::Direction);
    type.Field("Gravity", &MoveInDirection::Gravity);
}

void MoveInDirection::OnFirstFrame() {
    // Replaces any gravity set before the first frame.
    Gravity = {0, -FallSpeed, 0};
}

void MoveInDirection::OnPhysicsStep() {
    const float dt = DeltaTime();
    // With a step of 0.02, a drift of 100 drops to 98.04, then shrinks proportionally.
    Direction -= Direction * DriftLossPerSecond * dt;
    GetTransform().SetPosition(GetTransform().Position() + (Direction + Gravity) * dt);
}
