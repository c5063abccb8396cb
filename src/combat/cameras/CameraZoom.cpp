/*
 * Cycles the battle camera through zoom levels held in parallel lists, where one index picks the
 * distance, height, view and pitch limits. Set-up finds the GameCamera above the main camera and
 * puts an unzoomed level 0 in front of each list, so it has to come before any level is applied. A
 * press then steps to the next level, and the end of a mission applies level 0. Distance and
 * limits are written at once, while height and view are tweened.
 */
#include "combat/cameras/CameraZoom.h"

#include "combat/cameras/GameCamera.h"
#include "core/events/EventManager.h"
#include "core/events/MissionEvents.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

constexpr float LevelSeconds = 0.3f;
constexpr float LevelZeroHeight = 5;

}

void CameraZoom::Describe(TypeBuilder<CameraZoom>& type) {
    type.Field("scope", &CameraZoom::scope);
    type.Field("VisionBlock", &CameraZoom::VisionBlock);
    type.Field("zoomtype", &CameraZoom::zoomtype);
    type.Field("CameraZoomSensitivity", &CameraZoom::CameraZoomSensitivity);
    type.Field("FOVValue", &CameraZoom::FOVValue);
    type.Field("YawValue", &CameraZoom::YawValue);
    type.Field("ZoomValue", &CameraZoom::ZoomValue);
    type.Field("HeightValue", &CameraZoom::HeightValue);
    type.Field("useScope", &CameraZoom::useScope);
    type.Field("rotationOffset", &CameraZoom::rotationOffset);
    type.Method("Zoom", static_cast<void (CameraZoom::*)()>(&CameraZoom::Zoom));
    type.Method("ResetZoom", &CameraZoom::ResetZoom);
    type.Method("Reset", &CameraZoom::Reset);
}

void CameraZoom::OnWake() {
    Reset();
}

void CameraZoom::OnEnabled() {
    EventManager::OnZoomInput.Add(this, static_cast<void (CameraZoom::*)()>(&CameraZoom::Zoom));
    for (auto* event :
         {&MissionEvents::OnMissionComplete, &MissionEvents::OnSpecialMissionComplete, &MissionEvents::OnMissionFail,
          &MissionEvents::OnExternalFailMission, &MissionEvents::OnExternalCompleteMission})
        event->Add(this, &CameraZoom::ResetZoom);
}

void CameraZoom::OnDisabled() {
    EventManager::OnZoomInput.RemoveAllOf(this);
    for (auto* event :
         {&MissionEvents::OnMissionComplete, &MissionEvents::OnSpecialMissionComplete, &MissionEvents::OnMissionFail,
          &MissionEvents::OnExternalFailMission, &MissionEvents::OnExternalCompleteMission})
        event->RemoveAllOf(this);
}

// Does its set-up once: a second pass would insert another level 0 and shift the others. Without a
// camera it leaves init false, so the next press tries again.
void CameraZoom::Reset() {
    if (init)
        return;
    const Ref<Camera> main = Camera::Main(GetWorld());
    gameCamera = main ? main->GetOwner().FindInParents<GameCamera>() : nullptr;
    if (!gameCamera)
        return;
    if (scope)
        scope->SetActive(false);
    ZoomValue.insert(ZoomValue.begin(), 0);
    HeightValue.insert(HeightValue.begin(), LevelZeroHeight);
    FOVValue.insert(FOVValue.begin(), gameCamera->minimumFOV);
    // Taken before any level is applied, since ZoomTo overwrites these limits on the camera.
    YawValue.insert(YawValue.begin(), {gameCamera->MinYawAngle, gameCamera->MaxYawAngle});
    init = true;
    ZoomTo(0);
}

void CameraZoom::Zoom() {
    Reset();
    if (!init)
        return;
    const size_t count = zoomtype == ZoomType::MoveCamera ? ZoomValue.size() : FOVValue.size();
    // Wraps to 0 after the last level: two configured distances make three entries, so presses go
    // 1, 2, 0.
    zoomLv = static_cast<size_t>(zoomLv + 1) < count ? zoomLv + 1 : 0;
    ZoomTo(zoomLv);
}

void CameraZoom::ZoomTo(int level) {
    if (!gameCamera || level < 0)
        return;
    const auto at = static_cast<size_t>(level);
    // The lists may differ in length: a level without an entry in both lists of a pair leaves that
    // pair as it was.
    if (zoomtype != ZoomType::FieldOfView && at < ZoomValue.size() && at < HeightValue.size()) {
        // Set without a tween because RCCCamera::Place eases toward it by itself.
        gameCamera->ZoomDistance = ZoomValue[at];
        Tweens::Field(*gameCamera, &RCCCamera::height, HeightValue[at], LevelSeconds);
    }
    if (zoomtype != ZoomType::MoveCamera && at < FOVValue.size() && at < YawValue.size()) {
        Tweens::Field(*gameCamera, &RCCCamera::FieldOfView, FOVValue[at], LevelSeconds);
        gameCamera->MinYawAngle = YawValue[at].x;
        gameCamera->MaxYawAngle = YawValue[at].y;
    }
    if (zoomtype == ZoomType::FieldOfView)
        gameCamera->CurrentMovementRotation.x += level > 0 ? -rotationOffset : rotationOffset;
    gameCamera->CameraSpeedModifier = level > 0 ? CameraZoomSensitivity : 1;
    if (useScope) {
        if (level == 0 && scope)
            scope->SetActive(false);
        else if (level > 0 && VisionBlock)
            VisionBlock->SetActive(true);
    }
}
