/*
 * Rewrites the body's whole velocity from the shell's nose and speed at each call, so a dip made
 * now bends the next call's flight.
 */
#include "combat/weapons/shells/ShellFlight.h"

#include "engine/physics/Body.h"

using namespace engine;

void ShellFlight::Fly(Component& shell, Ref<Body> body, float speed, std::optional<Vec3> startpos) {
    Transform& transform = shell.GetTransform();
    if (body)
        body->SetVelocity(transform.Forward() * speed);
    // Both sides are squared, so the dip begins beyond 1000 units.
    if (startpos && SquaredLength(transform.Position() - *startpos) > DipDistanceSquared)
        transform.Rotate({DipPerSecond * shell.DeltaTime(), 0, 0});
}
