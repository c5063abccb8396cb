#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace engine {
class Canvas;
class Image;
}

/// The on-screen stick of the joystick layout: its knob follows the finger within a range, and its deflection
/// becomes the hub's movement, throttle, brake and steering events every frame.
class CustomJoystick : public engine::Component, public engine::PointerListener, public engine::DragListener {
public:
    enum class AxisOption { Both, OnlyHorizontal, OnlyVertical };

    /// The knob's largest travel in canvas units.
    float _movementRange = 50;

    /// Deflections up to this share count as none.
    float deadzone = 0;
    AxisOption axesToUse = AxisOption::Both;
    engine::Ref<engine::Transform> stickMovement;
    bool useHighlights = false;
    engine::Ref<engine::Image> highlightUp;
    engine::Ref<engine::Image> highlightDown;
    engine::Ref<engine::Image> highlightLeft;
    engine::Ref<engine::Image> highlightRight;

    /// Its alpha is replaced by the deflection.
    engine::Color highlightColor = engine::Colors::White;
    bool invertX = false;
    bool invertY = false;

    static void Describe(engine::TypeBuilder<CustomJoystick>& type);

    /// The knob's travel in screen pixels.
    float MovementRange() const;

    /// The deflection across (steering) and along (forward and back), each in -1..1.
    engine::Vec2 Deflection() const { return {_vertical, _horizontal}; }

    void OnPointerDown(const engine::PointerEvent& pointer) override;
    void OnDrag(const engine::PointerEvent& pointer) override;
    void OnPointerUp(const engine::PointerEvent& pointer) override;

    /// Reads the deflection from where the knob is, in screen pixels.
    void UpdateAxes(engine::Vec2 stick);

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisabled() override;

private:
    engine::Vec2 RestPosition() const;
    void MoveKnob(engine::Vec2 offset);
    void Light(const engine::Ref<engine::Image>& image, float alpha) const;

    engine::Vec2 startPos;
    bool useX = true;
    bool useY = true;
    float _vertical = 0;
    float _horizontal = 0;
    engine::Ref<engine::Canvas> _canvas;
};
