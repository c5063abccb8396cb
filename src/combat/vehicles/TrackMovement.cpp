/*
 * Animates the tracks and road wheels of a wheeled tank from its WheeledVehicle. Initialize must
 * run after the model is built; until it has found two tracks, OnFrame does nothing. Each frame
 * picks one of three motions, straight, turning on the spot or turning while moving, and adds to
 * the two offsets. A falling offset means that the track runs forward, and the wheels turn by the
 * same amount of scroll.
 */
#include "combat/vehicles/TrackMovement.h"

#include "combat/vehicles/ShipInfo.h"
#include "engine/math/Random.h"
#include "engine/physics/WheeledVehicle.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

using namespace engine;

namespace {

/// Below this speed a steering vehicle turns on the spot.
constexpr float SpotTurnSpeed = 0.2f;

// Takes the direct children of the track's object as its wheels and gives each a random starting
// angle, so that they do not all look alike.
std::vector<Ref<Transform>> WheelsOf(const MeshRenderer& track, Random& random) {
    std::vector<Ref<Transform>> wheels;
    for (SceneObject* child : track.GetOwner().Children()) {
        child->GetTransform().Rotate({static_cast<float>(random.Range(0, 360)), 0, 0});
        wheels.emplace_back(child->GetTransform());
    }
    return wheels;
}

void Scroll(const Ref<MeshRenderer>& track, float offset) {
    if (track)
        track->OwnMaterial().SetTextureOffset("_MainTex", {offset, 0});
}

}

void TrackMovement::Describe(TypeBuilder<TrackMovement>& type) {
    type.Field("ScrollSpeed", &TrackMovement::ScrollSpeed);
    type.Field("RotationSpeed", &TrackMovement::RotationSpeed);
    type.Field("CompensationSpeed", &TrackMovement::CompensationSpeed);
    type.Field("OnSpotTurnSpeed", &TrackMovement::OnSpotTurnSpeed);
    type.Method("Initialize", &TrackMovement::Initialize);
}

void TrackMovement::Initialize() {
    controller = GetOwner().Find<WheeledVehicle>();
    const Ref<ShipInfo> info = GetOwner().FindInChildren<ShipInfo>();
    if (!info) {
        initialized = false;
        return;
    }
    if (info->Tracks.size() < 2 || !info->Tracks[0] || !info->Tracks[1])
        return;
    // This sets LeftTrack and RightTrack, which the wheel search below reads.
    TakeTracks(*info);
    LeftWheels = WheelsOf(*LeftTrack, GetRandom());
    RightWheels = WheelsOf(*RightTrack, GetRandom());
    initialized = true;
}

// The speed is the scroll of this frame, with the frame time already in it: a scroll of 0.05 at a
// RotationSpeed of 350 turns a wheel by 17.5 degrees.
void TrackMovement::RotateWheels(const std::vector<Ref<Transform>>& wheels, float direction, float speed) {
    for (const Ref<Transform>& wheel : wheels)
        if (wheel)
            wheel->Rotate({direction * speed * RotationSpeed, 0, 0});
}

void TrackMovement::OnFrame() {
    if (!initialized || !controller)
        return;
    const float v = controller->Speed();
    const float s = controller->SteerInput;
    const auto forwardShare = [&](float x) { return Clamp01(InverseLerp(0, controller->TopSpeedForward, x)); };
    // Straight travel moves both tracks alike. At half the top speed, with ScrollSpeed 5 and a
    // frame of 0.02 seconds, the scroll is 0.5 * 5 * 0.02 = 0.05. At a standstill the share is 0,
    // so the direction chosen below has no effect.
    if (s == 0) {
        const float t = v > 0 ? forwardShare(v) : Clamp01(InverseLerp(0, controller->TopSpeedReverse, std::abs(v)));
        const float d = t * ScrollSpeed * DeltaTime();
        const float direction = v > 0 ? 1.0f : -1.0f;
        leftOffset -= direction * d;
        rightOffset -= direction * d;
        RotateWheels(LeftWheels, direction, d);
        RotateWheels(RightWheels, direction, d);
    } else if (std::abs(v) < SpotTurnSpeed) {
        // The vehicle has almost no speed here, so the scroll comes from a fixed share instead.
        const float d = ScrollSpeed * DeltaTime() * OnSpotTurnSpeed;
        // Steering left runs the left track backward and the right one forward; the wheels take
        // the opposite sign to the offsets, as a falling offset is forward.
        const float side = s < 0 ? 1.0f : -1.0f;
        leftOffset += side * d;
        rightOffset -= side * d;
        RotateWheels(LeftWheels, -side, d);
        RotateWheels(RightWheels, side, d);
    } else {
        const float d = forwardShare(v) * ScrollSpeed * DeltaTime();
        // The track on the inside of the turn is slowed: with a scroll of 0.05 and
        // CompensationSpeed 0.5, steering left moves the left track 0.025 and the right one 0.05.
        const float left = s < 0 ? d * CompensationSpeed : d;
        const float right = s > 0 ? d * CompensationSpeed : d;
        leftOffset -= left;
        rightOffset -= right;
        RotateWheels(LeftWheels, 1, left);
        RotateWheels(RightWheels, 1, right);
    }
    Scroll(LeftTrack, leftOffset);
    Scroll(RightTrack, rightOffset);
}
