/*
 * Drag events add to one shared turn value; every frame shrinks it by Drag and then sends both
 * axes through the EventManager.
 */
#include "combat/input/TouchPanel.h"

#include "core/events/EventManager.h"

using namespace engine;

void TouchPanel::Describe(TypeBuilder<TouchPanel>& type) {
    type.Field("Drag", &TouchPanel::Drag);
    type.Field("Multiplier", &TouchPanel::Multiplier);
    type.Field("OnTouch", &TouchPanel::OnTouch);
    type.Field("OnRelease", &TouchPanel::OnRelease);
}

void TouchPanel::OnEnabled() {
    EventManager::OnTargetLocked.Add(this, &TouchPanel::EventManager_OnTargetLocked);
}

void TouchPanel::OnDisabled() {
    EventManager::OnTargetLocked.Remove(this, &TouchPanel::EventManager_OnTargetLocked);
    // Else the camera would go on turning by the last values.
    force = Vec2(0);
    EventManager::UpdateXAcceleration(0);
    EventManager::UpdateYAcceleration(0);
}

void TouchPanel::OnPointerDown(const PointerEvent& pointer) {
    origin = pointer.Position;
    OnTouch.Raise();
}

void TouchPanel::OnPointerUp(const PointerEvent& /*pointer*/) {
    OnRelease.Raise();
}

void TouchPanel::OnDrag(const PointerEvent& pointer) {
    // Several drags within one frame add up here. With Drag at 0.98 and no further drag, a force
    // of 10 goes out as 9.8 and then 9.604.
    force += pointer.Delta * DeltaTime() * Multiplier;
}

void TouchPanel::OnFrame() {
    // Shrinking comes before sending, so even a fresh drag goes out already reduced once.
    force *= Drag;
    EventManager::UpdateXAcceleration(force.x);
    EventManager::UpdateYAcceleration(force.y);
}
