/*
 * Ends a tank in two stages. The base death runs and the tank is brought to a halt within one
 * call, while a routine counts the despawn delay and then removes the object.
 */
#include "combat/damage/TankDeath.h"

#include "engine/behavior/BehaviorTree.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Body.h"
#include "engine/physics/WheeledVehicle.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

void TankDeath::Describe(TypeBuilder<TankDeath>& type) {
    type.Base<Death>();
    type.Field("TimeBeforeDespawn", &TankDeath::TimeBeforeDespawn);
}

void TankDeath::DoDeath() {
    Death::DoDeath();
    StartRoutine(Despawn());
    SceneObject& object = GetOwner();
    // Wheels and body are sought on the tank's own object, the agent and the behaviour tree below
    // it too; each may be missing.
    if (const Ref<WheeledVehicle> wheels = object.Find<WheeledVehicle>())
        wheels->SetEnabled(false);
    if (const Ref<NavAgent> agent = object.FindInChildren<NavAgent>())
        agent->SetEnabled(false);
    if (const Ref<BehaviorTree> tree = object.FindInChildren<BehaviorTree>())
        tree->SetEnabled(false);
    if (const Ref<Body> body = object.Find<Body>())
        body->SetVelocity(Vec3(0));
}

Routine TankDeath::Despawn() {
    co_await Seconds(TimeBeforeDespawn);
    GetOwner().Destroy();
}
