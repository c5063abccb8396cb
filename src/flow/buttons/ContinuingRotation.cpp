/*
 * Picks a rotation by the button's state in every frame and applies it to the target, as a further
 * turn or as a fixed angle.
 */
#include "flow/buttons/ContinuingRotation.h"

#include "engine/scene/Transform.h"

using namespace engine;

namespace Taldorin::UI {

void ContinuingRotation::RotaionInfo::Describe(TypeBuilder<RotaionInfo>& type) {
    type.Field("Enable", &RotaionInfo::Enable);
    type.Field("Rotation", &RotaionInfo::Rotation);
}

void ContinuingRotation::Describe(TypeBuilder<ContinuingRotation>& type) {
    type.Base<ButtonBehaviour>();
    type.Field("Normal", &ContinuingRotation::Normal);
    type.Field("Enter", &ContinuingRotation::Enter);
    type.Field("Pressed", &ContinuingRotation::Pressed);
    type.Field("Disabled", &ContinuingRotation::Disabled);
    type.Field("Selected", &ContinuingRotation::Selected);
}

// Disabled goes before pressed, and pressed before selected. The pointer methods note a press even
// on a disabled button, so one enabled in mid-press shows Pressed at once.
const ContinuingRotation::RotaionInfo& ContinuingRotation::GetNormalRotation() const {
    if (!ButtonInteractable())
        return Disabled;
    if (_pressed)
        return Pressed;
    return ButtonSelected() ? Selected : Normal;
}

void ContinuingRotation::OnFrame() {
    if (!Target)
        return;
    const RotaionInfo& info = GetNormalRotation();
    // The step is not scaled by frame time: a step of 2 adds up to 120 a second at 60 frames and
    // to 60 at 30.
    if (info.Enable)
        Target->Rotate(info.Rotation);
    else
        Target->SetEuler(info.Rotation);
}

}
