/*
 * Sinks a ship over many frames. DoDeath draws the side, the tilt and the speeds at random, and
 * OnFrame then rolls and lowers the transform until it is deep enough to call Complete. Nothing
 * moves until shipRoot is known, because the sinking depends on the ship's size.
 */
#include "combat/damage/ShipDeath.h"

#include "combat/vehicles/Ship.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

namespace {

constexpr float SizeWithoutShip = 100;

}

void ShipDeath::Describe(TypeBuilder<ShipDeath>& type) {
    type.Base<Death>();
    type.Field("SinkSpeed", &ShipDeath::SinkSpeed);
    type.Field("currentSideBank", &ShipDeath::currentSideBank);
    type.Field("currentForwardBank", &ShipDeath::currentForwardBank);
    type.Field("shipRoot", &ShipDeath::shipRoot);
}

void ShipDeath::OnFirstFrame() {
    StartRoutine(FindShip());
}

Routine ShipDeath::FindShip() {
    co_await NextFrame();
    if (!shipRoot)
        shipRoot = GetTransform().Root().GetOwner().Find<::Ship>();
}

void ShipDeath::DoDeath() {
    complete = false;
    // A sinking under way keeps its side, speeds and starting height.
    if (startSink)
        return;
    ShipTransform = GetTransform();
    Random& random = GetRandom();
    SinkOnSide = random.Range(1, 3);
    SinkForwardsOrBackwards = random.Range(0, 3);
    desiredSideBank = SinkOnSide == 1 ? -180 : 180;
    // 0 means no tilt fore or aft, and such a ship rolls further before its mark is reached; 1 and
    // the other values tilt opposite ways.
    if (SinkForwardsOrBackwards != 0) {
        sinkWhenReachedRotation = static_cast<float>(random.Range(80, 110));
        rotationSpeed = static_cast<float>(random.Range(5, 11));
        sinkSide = SinkForwardsOrBackwards == 1 ? -0.2f : 0.2f;
    } else {
        sinkWhenReachedRotation = static_cast<float>(random.Range(100, 130));
        rotationSpeed = static_cast<float>(random.Range(5, 8));
    }
    startSink = true;
    startY = ShipTransform->Position().y;
}

void ShipDeath::OnFrame() {
    if (!startSink || !ShipTransform || !shipRoot)
        return;
    const float dt = DeltaTime();
    Transform& sinking = *ShipTransform;
    const Vec3 euler = sinking.LocalEuler();
    // Brings the angle into a signed range, so 350 becomes -10 and a roll to either side can be
    // held against the mark.
    const float roll = euler.z > 180 ? euler.z - 360 : euler.z;
    float tilt = 0;
    if (rotate) {
        // Moves at rotationSpeed degrees a second: at 6, a mark of 90 is reached after 15 seconds.
        currentSideBank = MoveTowards(currentSideBank, desiredSideBank, dt * rotationSpeed);
        if (SinkForwardsOrBackwards != 0) {
            tilt = dt * sinkSide * rotationSpeed / 10;
            shipYfrontandBack = dt * SinkSpeed / 5;
        }
    }
    const bool reached = SinkOnSide == 2 ? roll > sinkWhenReachedRotation : roll < 0 && roll < -sinkWhenReachedRotation;
    // Past the mark the roll stops and the sinking is multiplied by the ship's size: at SinkSpeed
    // 1, a ship of size 40 goes from 0.05 to 2 units a second.
    if (reached) {
        rotate = false;
        shipYside = dt * SinkSpeed * shipRoot->ShipSize() / 20;
    } else {
        shipYside = dt * SinkSpeed / 20;
    }
    sinking.SetPosition(sinking.Position() - Vec3(0, shipYside + shipYfrontandBack, 0));
    // The pitch builds up from frame to frame, while the roll is set outright from
    // currentSideBank.
    sinking.SetLocalEuler({euler.x - tilt * currentForwardBank, euler.y, currentSideBank});
    const float size = shipRoot->ShipSize() != 0 ? shipRoot->ShipSize() : SizeWithoutShip;
    // The depth is 1.2 times the size, so a ship of size 40 is submerged 48 below its starting
    // height. The flag keeps Complete to a single call.
    if (!isSubmerged && sinking.Position().y < startY + (size / -5 - size)) {
        isSubmerged = true;
        Complete();
    }
}
