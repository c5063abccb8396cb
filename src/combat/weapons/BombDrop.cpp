/*
 * Drops bombs on a timer: Use starts FireAway, which spawns a bomb at each tick and then hands
 * over to Reload. The two flags turn away further calls of Use meanwhile.
 */
#include "combat/weapons/BombDrop.h"

#include "combat/weapons/IDirectionMover.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

constexpr float ForwardDrift = 10;

}

void BombDrop::Describe(TypeBuilder<BombDrop>& type) {
    type.Field("Bomb", &BombDrop::Bomb);
    type.Field("Amount", &BombDrop::Amount);
    type.Field("Frequency", &BombDrop::Frequency);
    type.Field("ReloadTime", &BombDrop::ReloadTime);
}

void BombDrop::Use(Ref<Transform> target) {
    if (!isFiring && !reloading)
        StartRoutine(FireAway(target));
}

Routine BombDrop::FireAway(Ref<Transform> /*target*/) {
    isFiring = true;
    // The count includes zero: an Amount of 5 drops six bombs over 3 seconds at the default
    // Frequency, since the last one is followed by a wait too.
    for (int left = Amount; left >= 0; --left) {
        if (Bomb) {
            SceneObject& bomb = GetWorld().Spawn(*Bomb, GetTransform().Position(), Quat());
            // Only the first component that can take a direction gets the aircraft's forward
            // drift.
            for (const auto& component : bomb.Components())
                if (auto* mover = dynamic_cast<IDirectionMover*>(component.get())) {
                    mover->SetDirection(GetTransform().Forward() * ForwardDrift);
                    break;
                }
        }
        co_await Seconds(Frequency);
    }
    isFiring = false;
    StartRoutine(Reload());
}

Routine BombDrop::Reload() {
    reloading = true;
    co_await Seconds(ReloadTime);
    reloading = false;
}
