/*
 * Moves the shot along its own z axis and adds up the distance; reaching the range and entering a
 * trigger both end in Burst.
 */
#include "combat/effects/Ball.h"

#include "engine/scene/World.h"

using namespace engine;

void Ball::Describe(TypeBuilder<Ball>& type) {
    type.Field("speed", &Ball::speed);
    type.Field("range", &Ball::range);
    type.Field("ExploPtcl", &Ball::ExploPtcl);
}

void Ball::OnFrame() {
    const float step = DeltaTime() * speed;
    GetTransform().MoveLocal({0, 0, step});
    dist += step;
    if (dist >= range)
        Burst();
}

void Ball::OnTriggerEntered(Collider& /*other*/) {
    Burst();
}

void Ball::Burst() {
    // Both causes can occur before the object is gone, so this check keeps the explosion from
    // spawning twice.
    if (GetOwner().IsBeingDestroyed())
        return;
    if (ExploPtcl)
        GetWorld().Spawn(*ExploPtcl, GetTransform().Position(), GetTransform().Rotation());
    GetOwner().Destroy();
}
