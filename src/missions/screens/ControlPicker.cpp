/*
 * Shows the camera control mode on a label and steps through the modes. SetControlType only
 * updates this component, so it can serve as the callback for the current mode on the first frame;
 * SwitchControls calls it and then announces the new mode.
 */
#include "missions/screens/ControlPicker.h"

#include "core/events/EventManager.h"
#include "engine/ui/text/Label.h"

using namespace engine;

namespace {

constexpr int ControlTypeCount = 2;

}

void ControlPicker::Describe(TypeBuilder<ControlPicker>& type) {
    type.Field("buttonText", &ControlPicker::buttonText);
    type.Field("rotateControlInput", &ControlPicker::rotateControlInput);
    type.Method("SetControlType", &ControlPicker::SetControlType);
    type.Method("SwitchControls", &ControlPicker::SwitchControls);
}

void ControlPicker::OnFirstFrame() {
    EventManager::GetCameraControl({this, &ControlPicker::SetControlType});
}

void ControlPicker::SetControlType(int mode) {
    rotateControlInput = static_cast<ControlType>(mode);
    index = mode;
    if (buttonText)
        buttonText->SetText(rotateControlInput == ControlType::Tilt ? "Tilt" : "Touch");
}

void ControlPicker::SwitchControls() {
    // With two modes, 0 goes to 1, and 1 goes to 2, which wraps back to 0.
    int next = index + 1;
    if (next < 0 || next >= ControlTypeCount)
        next = 0;
    SetControlType(next);
    EventManager::SetCameraControl(next);
}
