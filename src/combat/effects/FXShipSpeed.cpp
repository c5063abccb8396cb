/*
 * Starts and stops a particle emitter by comparing a ship's speed with a threshold each frame,
 * both found among the parents on waking.
 */
#include "combat/effects/FXShipSpeed.h"

#include "combat/vehicles/Ship.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

void FXShipSpeed::Describe(TypeBuilder<FXShipSpeed>& type) {
    type.Field("Treshold", &FXShipSpeed::Treshold);
}

void FXShipSpeed::OnWake() {
    ship = GetOwner().FindInParents<::Ship>();
    particles = GetOwner().FindInParents<ParticleEmitter>();
}

void FXShipSpeed::OnFrame() {
    if (!ship || !particles)
        return;
    const float speed = ship->CurrentSpeed();
    // At exactly the threshold neither branch runs, so the emitter keeps its state.
    if (speed > Treshold && !particles->IsPlaying())
        particles->Play();
    else if (speed < Treshold && particles->IsPlaying())
        particles->Stop();
}
