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
    engine::Vec2 force;
    engine::Ref<::ShopCamera> ShopCamera;

    static void Describe(engine::TypeBuilder<CameraTouchPanel>& type);

    void OnDrag(const engine::PointerEvent& pointer) override;

    /// Lets the force decay, adds it to the yaw and answers the turn.
    engine::Quat GetRotation();

protected:
    void OnWake() override;
    void OnEnabled() override;

private:
    engine::Quat rotation{1, 0, 0, 0};
};
