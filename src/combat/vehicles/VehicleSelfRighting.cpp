/*
 * Watches a vehicle in an endless routine and sets it level when two looks in a row find it stuck.
 * The parts are looked up once on the first frame, and the death of the vehicle ends the routine.
 */
#include "combat/vehicles/VehicleSelfRighting.h"

#include "combat/damage/Health.h"
#include "engine/physics/Body.h"
#include "engine/physics/WheeledVehicle.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

using namespace engine;

namespace {

/// Slower than this, squared, a vehicle counts as lying still.
constexpr float StillSpeedSquared = 0.1f;
constexpr float Lift = 0.5f;

}

void VehicleSelfRighting::Describe(TypeBuilder<VehicleSelfRighting>& /*type*/) {}

void VehicleSelfRighting::OnFirstFrame() {
    vehicleRigidbody = GetOwner().Find<Body>();
    vehicleController = GetOwner().Find<WheeledVehicle>();
    health = GetOwner().Find<Health>();
    if (health)
        health->OnDeath.Add(this, [this] { StopAllRoutines(); });
    StartRoutine(SelfRightingCheck());
}

bool VehicleSelfRighting::IsStuck() const {
    const bool grounded = vehicleController && vehicleController->GroundedWheels() > 0;
    // The limit is on the squared speed, so it means about 0.32 units per second. A vehicle
    // without a body is never stuck, and one without wheels counts as off the ground.
    return !grounded && vehicleRigidbody && SquaredLength(vehicleRigidbody->Velocity()) < StillSpeedSquared;
}

Routine VehicleSelfRighting::SelfRightingCheck() {
    for (;;) {
        co_await Seconds(UPDATE_FREQUENCY);
        if (!health || !health->IsAlive() || !IsStuck())
            continue;
        // The second look spares a vehicle that is only briefly slow in the air, as at the top of
        // a jump.
        co_await Seconds(UPDATE_FREQUENCY);
        if (IsStuck())
            co_await SetVehicleUpright();
    }
}

Routine VehicleSelfRighting::SetVehicleUpright() {
    Transform& transform = GetTransform();
    const float heading = transform.Euler().y;
    // Pitch and roll are cleared and the heading is turned by half a circle: 30 becomes 210.
    transform.SetEuler({0, heading + 180, 0});
    if (vehicleRigidbody) {
        vehicleRigidbody->Teleport(transform.Position() + Vec3(0, Lift, 0));
        vehicleRigidbody->Halt();
        // The body is kept out of the simulation's forces until the next frame, after its speed
        // has been cleared.
        vehicleRigidbody->SetKinematic(true);
    } else {
        transform.SetPosition(transform.Position() + Vec3(0, Lift, 0));
    }
    co_await NextFrame();
    if (vehicleRigidbody)
        vehicleRigidbody->SetKinematic(false);
}
