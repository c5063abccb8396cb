#include "combat/cameras/ShopCamera.h"

#include "combat/cameras/CameraTouchPanel.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

/// The share of the way to a new place across the screen covered in a second.
constexpr float ShiftEasing = 6;

}

void ShopCamera::Describe(TypeBuilder<ShopCamera>& type) {
    type.Field("Target", &ShopCamera::Target);
    type.Field("TouchPanel", &ShopCamera::TouchPanel);
    type.Field("CurrentCameraSettings", &ShopCamera::CurrentCameraSettings);
    type.Field("LayoutAspect", &ShopCamera::LayoutAspect);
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
    // The view's height is fixed, so a narrower screen sees less across: standing back by the share that is lost
    // keeps the vehicle as wide on the screen as on the layout's.
    const Vec2 screen = GetWorld().Get<Screen>().Size();
    const float aspect = screen.y > 0 ? screen.x / screen.y : LayoutAspect;
    const float pullBack = aspect > 0 ? std::max(1.0f, LayoutAspect / aspect) : 1.0f;
    const float easing = Clamp01(DeltaTime() * ShiftEasing);
    viewShift += (TouchPanel->ViewShift - viewShift) * easing;
    viewDistance += (TouchPanel->ViewDistance - viewDistance) * easing;
    const float distance = currentOffset * pullBack * viewDistance;
    // Standing aside by the view's half width at the vehicle's distance, times the share, puts the vehicle there.
    const Ref<Camera> lens = GetOwner().Find<Camera>();
    const float aside = lens ? -viewShift * lens->HalfSpan().x * distance : 0;
    GetTransform().SetPosition(Target->GetTransform().Position() + CurrentCameraSettings.PositionOffset +
                               turn * Vec3(aside, 0, -distance));
    GetTransform().SetRotation(turn);
}
