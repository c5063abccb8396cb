/*
 * Trades a watched video for a spin: a click asks the host to show one and passes Spin_CallBack,
 * which raises the wheel's count by 1.
 */
#include "meta/rewards/wheel/VideoAdFreeSpinButton.h"

#include "core/host/HX_RewardManager.h"
#include "engine/scene/SceneObject.h"
#include "flow/buttons/UIButton.h"
#include "meta/rewards/wheel/SpinTheWheelBase.h"

using namespace engine;

namespace Taldorin::SpinTheWheel {

void VideoAdFreeSpinButton::Describe(TypeBuilder<VideoAdFreeSpinButton>& type) {
    type.Field("SpinTheWheelObject", &VideoAdFreeSpinButton::SpinTheWheelObject);
    type.Method("OnClick", &VideoAdFreeSpinButton::OnClick);
    type.Method("Spin_CallBack", &VideoAdFreeSpinButton::Spin_CallBack);
}

// Listens to the button on its own object; with none there, nothing is hooked up here.
void VideoAdFreeSpinButton::OnWake() {
    if (const Ref<UI::UIButton> button = GetOwner().Find<UI::UIButton>())
        button->onClick.Add(this, &VideoAdFreeSpinButton::OnClick);
}

void VideoAdFreeSpinButton::OnClick() {
    HX_RewardManager::ShowVideo(Action(this, &VideoAdFreeSpinButton::Spin_CallBack));
}

void VideoAdFreeSpinButton::Spin_CallBack() {
    if (!SpinTheWheelObject)
        return;
    // SetSpinCount runs SpinChanged, so the wheel can notify its listeners and save.
    SpinTheWheelObject->SetSpinCount(SpinTheWheelObject->SpinCount() + 1);
    LogInfo("A watched video gave a spin of the wheel");
}

}
