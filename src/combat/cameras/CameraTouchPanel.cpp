/*
 * Turns drags into a horizontal spin for the shop camera that dies away by itself. OnDrag adds to
 * a force, and GetRotation drains it and adds the rest to the heading. While enabled, the panel
 * takes the camera's TouchPanel place and remembers who held it.
 */
#include "combat/cameras/CameraTouchPanel.h"

#include "combat/cameras/ShopCamera.h"
#include "engine/scene/Transform.h"

using namespace engine;

namespace {

/// A longer step would let the decay overshoot, reversing or growing the force.
constexpr float LongestDecayStep = 1 / 60.0f;

}

void CameraTouchPanel::Describe(TypeBuilder<CameraTouchPanel>& type) {
    type.Field("drag", &CameraTouchPanel::drag);
    type.Field("multiplier", &CameraTouchPanel::multiplier);
    type.Field("Invert", &CameraTouchPanel::Invert);
    type.Field("ViewShift", &CameraTouchPanel::ViewShift);
    type.Field("ViewDistance", &CameraTouchPanel::ViewDistance);
    type.Field("ShopCamera", &CameraTouchPanel::ShopCamera);
}

void CameraTouchPanel::OnWake() {
    rotation = Quat(1, 0, 0, 0);
}

void CameraTouchPanel::OnEnabled() {
    if (!ShopCamera)
        return;
    // Without this test a panel already in place would record itself as its own predecessor.
    if (ShopCamera->TouchPanel.Get() != this)
        previous = ShopCamera->TouchPanel;
    ShopCamera->TouchPanel = *this;
}

void CameraTouchPanel::OnDisabled() {
    // The place is given back only if this panel still holds it and the earlier one is running.
    if (ShopCamera && ShopCamera->TouchPanel.Get() == this && previous && previous->IsRunning())
        ShopCamera->TouchPanel = previous;
}

void CameraTouchPanel::OnDrag(const PointerEvent& pointer) {
    force += pointer.Delta * DeltaTime() * multiplier;
}

Quat CameraTouchPanel::GetRotation() {
    // With a drag of 6, a frame of 1/60 second removes a tenth of the force. Each call drains and
    // turns again, so calling twice in a frame spins further.
    force -= force * Clamp01(drag * std::min(DeltaTime(), LongestDecayStep));
    const float turn = Invert ? -force.x : force.x;
    // Only the heading is carried over; pitch and roll are set to zero each time.
    rotation = FromEuler({0, turn + ToEuler(rotation).y, 0});
    return rotation;
}
