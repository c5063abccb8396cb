#pragma once

#include "engine/content/TypeBuilder.h"

namespace engine {

/// A finger as a control sees it, in screen pixels.
struct PointerEvent {
    int Finger = 0;
    Vec2 Position;

    /// The movement since the last event.
    Vec2 Delta;
    Vec2 PressPosition;

    static void Describe(TypeBuilder<PointerEvent>& type) {
        type.Field("Finger", &PointerEvent::Finger).Field("Position", &PointerEvent::Position);
        type.Field("Delta", &PointerEvent::Delta).Field("PressPosition", &PointerEvent::PressPosition);
    }
};

/// A running component that derives from this makes its object a control: its box catches fingers, whether or not
/// anything is drawn there. A control belongs to one finger at a time.
///
/// A tap gives enter, down, up, click and exit. Every down is followed by an up, also when the control has been
/// hidden meanwhile. There is no click when the finger is lifted elsewhere or begins to drag another object.
class PointerListener {
public:
    virtual void OnPointerEnter(const PointerEvent& /*pointer*/) {}
    virtual void OnPointerDown(const PointerEvent& /*pointer*/) {}
    virtual void OnPointerUp(const PointerEvent& /*pointer*/) {}
    virtual void OnPointerClick(const PointerEvent& /*pointer*/) {}
    virtual void OnPointerExit(const PointerEvent& /*pointer*/) {}

protected:
    ~PointerListener() = default;
};

/// Follows a finger that went down on its object or on a descendant, wherever it then goes. Its box catches fingers
/// too. A drag of the pressed control itself begins with the first movement; any other after a short distance.
class DragListener {
public:
    virtual void OnBeginDrag(const PointerEvent& /*pointer*/) {}
    virtual void OnDrag(const PointerEvent& /*pointer*/) {}
    virtual void OnEndDrag(const PointerEvent& /*pointer*/) {}

protected:
    ~DragListener() = default;
};

}
