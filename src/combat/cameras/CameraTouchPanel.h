#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

class ShopCamera;

/// Turns a drag over the garage into a yaw that carries on and fades, for the garage camera and the shown vehicle.
class CameraTouchPanel : public engine::Component, public engine::DragListener {
public:
    /// The share of the drag force lost each second.
    float drag = 50;
    float multiplier = 10;
    bool Invert = false;
    /// Where across the screen the vehicle stands while this panel turns it, in halves of the screen's width from
    /// the middle: 0 in the middle, -0.5 halfway to the left edge, to keep it clear of a panel at the right.
    float ViewShift = 0;
    /// How much farther than the vehicle's own distance the camera stands while this panel turns it.
    float ViewDistance = 1;
    engine::Vec2 force;
    engine::Ref<::ShopCamera> ShopCamera;

    static void Describe(engine::TypeBuilder<CameraTouchPanel>& type);

    void OnDrag(const engine::PointerEvent& pointer) override;

    /// Lets the force decay, adds it to the yaw and answers the turn.
    engine::Quat GetRotation();

protected:
    void OnWake() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    engine::Quat rotation{1, 0, 0, 0};
    /// The panel that turned the camera before this one took over, and takes over again when this one goes.
    engine::Ref<CameraTouchPanel> previous;
};
