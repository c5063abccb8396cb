#include "combat/cameras/ShopCamera.h"

#include "combat/cameras/CameraTouchPanel.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

using namespace engine;

void ShopCamera::Describe(TypeBuilder<ShopCamera>& type) {
    type.Field("Target", &ShopCamera::Target);
    type.Field("TouchPanel", &ShopCamera::TouchPanel);
    type.Field("CurrentCameraSettings", &ShopCamera::CurrentCameraSettings);
}

void ShopCamera::SetCameraSettings(const CameraSetting& setting) {
    CurrentCameraSettings = setting;
    hasSettings = true;
    StopTween(offsetTween);
    offsetTween =
        Tweens::Field(*this, &ShopCamera::currentOffset, setting.Offset, setting.DurationOffset).SetEase(setting.Ease);
}

void ShopCamera::OnLateFrame() {
    if (!Target || !TouchPanel || !hasSettings)
        return;
    const Quat turn = TouchPanel->GetRotation() * FromEuler(CurrentCameraSettings.RotationOffset);
    GetTransform().SetPosition(Target->GetTransform().Position() + CurrentCameraSettings.PositionOffset +
                               turn * Vec3(0, 0, -1) * currentOffset);
    GetTransform().SetRotation(turn);
}
