/*
 * Moves the battle camera in answer to game events. While enabled it listens to three EventManager
 * events: gunfire and mech footsteps run Shake with their own settings, and a boost runs Swell.
 * Each effect keeps its tween, so that a new one replaces the old instead of adding to it.
 */
#include "combat/cameras/CameraFx.h"

#include "core/events/EventManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

using namespace engine;

void CameraFx::ShakeSettings::Describe(TypeBuilder<ShakeSettings>& type) {
    type.Field("Duration", &ShakeSettings::Duration);
    type.Field("Intensity", &ShakeSettings::Intensity);
    type.Field("Vibrato", &ShakeSettings::Vibrato);
    type.Field("Randomness", &ShakeSettings::Randomness);
}

void CameraFx::Describe(TypeBuilder<CameraFx>& type) {
    type.Field("FiredShake", &CameraFx::FiredShake);
    type.Field("WalkShake", &CameraFx::WalkShake);
    type.Field("FovBoostDuration", &CameraFx::FovBoostDuration);
    type.Field("FovMax", &CameraFx::FovMax);
    type.Field("FovMin", &CameraFx::FovMin);
    type.Field("BoostCurve", &CameraFx::BoostCurve);
}

void CameraFx::OnEnabled() {
    // The amounts that gunfire and boosts report are ignored; strength and length come from the
    // fields alone.
    EventManager::OnGunsFired.Add(this, [this](float) { Shake(FiredShake); });
    EventManager::OnFootHitTheFloor.Add(this, [this] { Shake(WalkShake); });
    EventManager::OnBoost.Add(this, [this](float) { Swell(); });
}

void CameraFx::OnDisabled() {
    // The events belong to EventManager and outlast this component, so the lambdas, which hold
    // this pointer, must go. They are removed by owner, since a lambda cannot be named again for
    // removal.
    EventManager::OnGunsFired.RemoveAllOf(this);
    EventManager::OnFootHitTheFloor.RemoveAllOf(this);
    EventManager::OnBoost.RemoveAllOf(this);
}

void CameraFx::OnFirstFrame() {
    cam = GetOwner().Find<Camera>();
}

void CameraFx::Shake(const ShakeSettings& settings) {
    if (IsPlaying(shake)) {
        StopTween(shake);
        // A shake stopped midway leaves the camera off centre, and the next would start from
        // there. This assumes the camera rests at its parent's origin.
        GetTransform().SetLocalPosition(Vec3(0));
    }
    shake = Tweens::Shake(GetTransform(), settings.Duration, settings.Intensity, settings.Vibrato, settings.Randomness);
}

void CameraFx::Swell() {
    StopTween(swell);
    swell = Tweens::Value(*this, 0.0f, 1.0f, FovBoostDuration, [this](float value) {
                // The curve's value picks the point between the limits: 0.5 with 60 and 90 gives
                // 75 degrees.
                if (cam)
                    cam->FieldOfView = Lerp(FovMin, FovMax, BoostCurve.Evaluate(value));
            }).OnComplete({this, [this] {
                               if (cam)
                                   cam->FieldOfView = FovMin;
                           }});
}
