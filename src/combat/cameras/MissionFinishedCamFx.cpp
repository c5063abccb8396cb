/*
 * Tweens the follow distance to 25 and the height to 15 over ten seconds once a mission is
 * completed or failed. It moves no transform itself: RCCCamera reads both fields each frame and
 * places the camera by them, multiplied by its scale for the vehicle.
 */
#include "combat/cameras/MissionFinishedCamFx.h"

#include "combat/cameras/GameCamera.h"
#include "core/events/MissionEvents.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

constexpr float EndDistance = 25;
constexpr float EndHeight = 15;
constexpr float PullSeconds = 10;

}

void MissionFinishedCamFx::Describe(TypeBuilder<MissionFinishedCamFx>& type) {
    type.Method("PullBack", &MissionFinishedCamFx::PullBack);
}

void MissionFinishedCamFx::OnEnabled() {
    MissionEvents::OnMissionComplete.Add(this, &MissionFinishedCamFx::PullBack);
    MissionEvents::OnSpecialMissionComplete.Add(this, &MissionFinishedCamFx::PullBack);
    MissionEvents::OnMissionFail.Add(this, &MissionFinishedCamFx::PullBack);
}

void MissionFinishedCamFx::OnDisabled() {
    MissionEvents::OnMissionComplete.RemoveAllOf(this);
    MissionEvents::OnSpecialMissionComplete.RemoveAllOf(this);
    MissionEvents::OnMissionFail.RemoveAllOf(this);
}

void MissionFinishedCamFx::PullBack() {
    // Looked up when the event arrives, so the main camera of that moment is the one pulled back;
    // without one nothing happens.
    const Ref<Camera> main = Camera::Main(GetWorld());
    const Ref<GameCamera> camera = main ? main->GetOwner().FindInParents<GameCamera>() : nullptr;
    if (!camera)
        return;
    Tweens::Field(*camera, &RCCCamera::distance, EndDistance, PullSeconds);
    Tweens::Field(*camera, &RCCCamera::height, EndHeight, PullSeconds);
}
