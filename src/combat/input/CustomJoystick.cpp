/*
 * Turns a pointer's position into two stick axes and publishes them. Pointer events cut the offset
 * from the rest position to the movement range, move the knob and call UpdateAxes, which stores
 * the axes; OnFrame then sends them every frame, moved or not. Offsets are in screen pixels until
 * MoveKnob divides them by the canvas scale. Note that _vertical holds the sideways axis and
 * _horizontal the forward and back one.
 */
#include "combat/input/CustomJoystick.h"

#include "core/events/EventManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Box.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {

/// The steering that a full sideways push gives with the stick centred and at full forward or back.
constexpr float SteeringAtCentre = 0.3f;
constexpr float SteeringAtFullThrottle = 0.1f;

// Cuts the length and keeps the direction: (30, 40) with a limit of 25 becomes (15, 20).
Vec2 Shortened(Vec2 offset, float most) {
    return Length(offset) > most ? Normalized(offset) * most : offset;
}

}

void CustomJoystick::Describe(TypeBuilder<CustomJoystick>& type) {
    type.Order(-890);
    type.Field("_movementRange", &CustomJoystick::_movementRange);
    type.Field("deadzone", &CustomJoystick::deadzone);
    type.Field("axesToUse", &CustomJoystick::axesToUse);
    type.Field("stickMovement", &CustomJoystick::stickMovement);
    type.Field("useHighlights", &CustomJoystick::useHighlights);
    type.Field("highlightUp", &CustomJoystick::highlightUp);
    type.Field("highlightDown", &CustomJoystick::highlightDown);
    type.Field("highlightLeft", &CustomJoystick::highlightLeft);
    type.Field("highlightRight", &CustomJoystick::highlightRight);
    type.Field("highlightColor", &CustomJoystick::highlightColor);
    type.Field("invertX", &CustomJoystick::invertX);
    type.Field("invertY", &CustomJoystick::invertY);
}

// A range of 50 on a canvas of scale 2 gives 100 pixels. Until a canvas is found the scale counts
// as 1.
float CustomJoystick::MovementRange() const {
    return _movementRange * (_canvas ? _canvas->Scale() : 1);
}

Vec2 CustomJoystick::RestPosition() const {
    Box* box = Box::Around(GetOwner());
    return box ? box->ScreenRect().Center() : Vec2(GetTransform().Position());
}

void CustomJoystick::OnFirstFrame() {
    startPos = RestPosition();
    // Worked out once, so a later change of axesToUse has no effect on the axes read.
    useX = axesToUse == AxisOption::Both || axesToUse == AxisOption::OnlyHorizontal;
    useY = axesToUse == AxisOption::Both || axesToUse == AxisOption::OnlyVertical;
    _canvas = GetOwner().FindInParents<Canvas>();
}

void CustomJoystick::MoveKnob(Vec2 offset) {
    if (!stickMovement)
        return;
    if (Box* knob = Box::Around(stickMovement->GetOwner()))
        knob->SetOffset(offset / (_canvas ? _canvas->Scale() : 1));
}

void CustomJoystick::OnPointerDown(const PointerEvent& pointer) {
    // Read again at each press, as the box may have moved on the screen since the last one.
    startPos = RestPosition();
    const Vec2 offset = Shortened(pointer.Position - startPos, MovementRange());
    MoveKnob(offset);
    UpdateAxes(startPos + offset);
}

void CustomJoystick::OnDrag(const PointerEvent& pointer) {
    // An unused axis is set to 0 before the shortening, so it takes up none of the range and the
    // knob slides along the other axis.
    const Vec2 moved(useX ? std::trunc(pointer.Position.x - startPos.x) : 0,
                     useY ? std::trunc(pointer.Position.y - startPos.y) : 0);
    const Vec2 offset = Shortened(moved, MovementRange());
    MoveKnob(offset);
    UpdateAxes(startPos + offset);
}

// A stick at startPos gives zero on the axes in use and puts their highlights out.
void CustomJoystick::OnPointerUp(const PointerEvent& /*pointer*/) {
    MoveKnob(Vec2(0));
    UpdateAxes(startPos);
}

void CustomJoystick::Light(const Ref<Image>& image, float alpha) const {
    if (!useHighlights || !image)
        return;
    Color color = highlightColor;
    color.a = alpha;
    image->SetColor(color);
}

void CustomJoystick::UpdateAxes(Vec2 stick) {
    const float range = MovementRange();
    // Positive to the left, so the sign is turned below unless inverted. With a range of 100, a
    // stick 40 pixels to the right gives dx -0.4 and _vertical 0.4.
    const float dx = Ratio(startPos.x - stick.x, range);
    const float dy = Ratio(stick.y - startPos.y, range);
    if (useX) {
        _vertical = std::abs(dx) > deadzone ? (invertX ? dx : -dx) : 0;
        // The highlights follow the raw deflection, so neither the dead zone nor the inversion
        // affects them.
        Light(highlightLeft, dx > 0 ? std::abs(dx) : 0);
        Light(highlightRight, dx < 0 ? std::abs(dx) : 0);
    }
    if (useY) {
        _horizontal = std::abs(dy) > deadzone ? (invertY ? -dy : dy) : 0;
        Light(highlightUp, dy > 0 ? std::abs(dy) : 0);
        Light(highlightDown, dy < 0 ? std::abs(dy) : 0);
    }
}

void CustomJoystick::OnFrame() {
    const float x = _vertical;
    const float y = _horizontal;
    EventManager::UpdateInput({x, y});
    // One of the two is sent in a frame, as a positive amount: y -0.6 sends brake 0.6, and y 0
    // sends brake 0.
    if (y > 0)
        EventManager::UpdateThrottleInput(y);
    else
        EventManager::UpdateBrakeInput(-y);
    // Steering weakens as the stick goes forward or back: x 0.6 with y 0.8 gives 0.14 times 0.6,
    // or 0.084.
    EventManager::UpdateSteeringInput(Lerp(SteeringAtCentre, SteeringAtFullThrottle, std::abs(y)) * x);
}

void CustomJoystick::OnDisabled() {
    // Cleared so that the deflection held at this moment is not sent again after enabling.
    _vertical = _horizontal = 0;
    EventManager::UpdateInput({0, 0});
}
