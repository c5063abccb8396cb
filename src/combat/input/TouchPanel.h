#pragma once

#include "engine/content/WiredEvent.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

/// Turns a finger dragged over its area into camera-turn values that fade once the finger rests.
class TouchPanel : public engine::Component, public engine::PointerListener, public engine::DragListener {
public:
    engine::Vec2 origin;

    /// Applied to the turn values once a frame.
    float Drag = 0.98f;
    float Multiplier = 1;
    engine::Vec2 force;
    engine::WiredEvent<> OnTouch;
    engine::WiredEvent<> OnRelease;

    /// The locked target; kept for those who look.
    engine::Ref<engine::Transform> target;

    static void Describe(engine::TypeBuilder<TouchPanel>& type);

    void OnPointerDown(const engine::PointerEvent& pointer) override;
    void OnPointerUp(const engine::PointerEvent& pointer) override;
    void OnDrag(const engine::PointerEvent& pointer) override;

protected:
    void OnEnabled() override;
    void OnFrame() override;
    void OnDisabled() override;

private:
    void EventManager_OnTargetLocked(engine::Ref<engine::Transform> locked) { target = locked; }
};
