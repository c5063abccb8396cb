#pragma once

#include "engine/content/WiredEvent.h"
#include "engine/ui/controls/Control.h"

namespace engine {

/// A control that reports clicks, and whether a finger holds it.
class Button : public Control {
public:
    WiredEvent<> OnClick;

    /// True when a finger goes down on the button, and false when it is lifted.
    WiredEvent<bool> OnHeld;

    static void Describe(TypeBuilder<Button>& type);

    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;
    void OnPointerClick(const PointerEvent& pointer) override;

private:
    bool held = false;
};

}
