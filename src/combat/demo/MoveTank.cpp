/*
 * Drives the model from held keys: the arrows change a signed speed, the transform moves by it,
 * and the tracks get a matching speed and gear. Turning is handled after driving, so while a turn
 * key is held its track settings replace those of straight travel. The tracks themselves are
 * looked up by name on the first frame.
 */
#include "combat/demo/MoveTank.h"

#include "combat/demo/MoveTrack.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

/// Slower than this the tank stands.
constexpr float RestSpeed = 0.05f;

}

void MoveTank::Describe(TypeBuilder<MoveTank>& type) {
    type.Field("leftTrack", &MoveTank::leftTrack);
    type.Field("rightTrack", &MoveTank::rightTrack);
    type.Field("acceleration", &MoveTank::acceleration);
    type.Field("maxSpeed", &MoveTank::maxSpeed);
    type.Field("rotationSpeed", &MoveTank::rotationSpeed);
    type.Field("spawnPoint", &MoveTank::spawnPoint);
    type.Field("bulletObject", &MoveTank::bulletObject);
    type.Field("fireEffect", &MoveTank::fireEffect);
}

void MoveTank::OnFirstFrame() {
    const std::string own = GetOwner().Name();
    // An object found under this path replaces the assigned track with its own MoveTrack; without
    // such an object the assigned one stays.
    if (const Ref<SceneObject> left = GetWorld().FindByName(own + "/Lefttrack"))
        leftTrack = left->Find<MoveTrack>();
    if (const Ref<SceneObject> right = GetWorld().FindByName(own + "/Righttrack"))
        rightTrack = right->Find<MoveTrack>();
}

void MoveTank::SetTracks(float trackSpeed, int leftGear, int rightGear) {
    for (const auto& [track, gear] : {std::pair{&leftTrack, leftGear}, std::pair{&rightTrack, rightGear}})
        if (*track) {
            // A negative speed means that only the gear changes, which OnFrame uses when the tank
            // stands.
            if (trackSpeed >= 0)
                (*track)->speed = trackSpeed;
            (*track)->GearStatus = gear;
        }
}

void MoveTank::OnFrame() {
    const Input& input = GetWorld().Get<Input>();
    const float dt = DeltaTime();
    const bool back = input.IsHeld(Key::Down);
    if (input.IsHeld(Key::Up)) {
        if (currentVelocity <= maxSpeed)
            currentVelocity += acceleration * dt;
    } else if (back) {
        if (currentVelocity >= -maxSpeed)
            currentVelocity -= acceleration * dt;
    } else if (currentVelocity > 0) {
        currentVelocity -= acceleration * dt;
    } else if (currentVelocity < 0) {
        currentVelocity += acceleration * dt;
    }
    // Coasting can step across zero without landing on it, so small speeds of either sign snap to
    // 0: from 0.06, a step of 0.08 gives -0.02, which becomes 0 and selects the stopped gear.
    if (std::abs(currentVelocity) <= RestSpeed)
        currentVelocity = 0;
    GetTransform().MoveLocal({0, 0, currentVelocity * dt});

    if (currentVelocity > 0)
        SetTracks(currentVelocity, MoveTrack::Forward, MoveTrack::Forward);
    else if (currentVelocity < 0)
        SetTracks(-currentVelocity, MoveTrack::Backward, MoveTrack::Backward);
    else
        SetTracks(-1, MoveTrack::Stopped, MoveTrack::Stopped);

    // Holding Down mirrors both the turn and the track gears. The key decides this, not the sign
    // of the speed. At 30 degrees a second, a frame of 0.02 s turns the tank by 0.6 degrees.
    const float turn = rotationSpeed * dt * (back ? -1.0f : 1.0f);
    if (input.IsHeld(Key::Left)) {
        GetTransform().Rotate({0, -turn, 0});
        SetTracks(rotationSpeed, back ? MoveTrack::Forward : MoveTrack::Backward,
                  back ? MoveTrack::Backward : MoveTrack::Forward);
    }
    if (input.IsHeld(Key::Right)) {
        GetTransform().Rotate({0, turn, 0});
        SetTracks(rotationSpeed, back ? MoveTrack::Backward : MoveTrack::Forward,
                  back ? MoveTrack::Forward : MoveTrack::Backward);
    }
    if (input.ButtonWentDown("Fire1") && spawnPoint) {
        // The effect is spawned before the bullet, both at the spawn point's pose, and either may
        // be unset.
        for (const Ref<SceneObject>* shot : {&fireEffect, &bulletObject})
            if (*shot)
                GetWorld().Spawn(**shot, spawnPoint->Position(), spawnPoint->Rotation());
    }
}
