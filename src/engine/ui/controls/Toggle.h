#pragma once

#include "engine/content/WiredEvent.h"
#include "engine/ui/controls/Control.h"

namespace engine {

/// Lets only one of the toggles under it be on.
class ToggleGroup : public Component {
public:
    /// A click on the toggle that is on switches it off.
    bool AllowNone = false;

    static void Describe(TypeBuilder<ToggleGroup>& type);
};

/// A control that a click switches on or off.
class Toggle : public Control {
public:
    /// Active exactly while the toggle is on.
    Ref<SceneObject> Mark;

    /// The toggle is on while a finger holds it, as a pedal is.
    bool Momentary = false;

    WiredEvent<bool> OnChanged;

    static void Describe(TypeBuilder<Toggle>& type);

    bool IsOn() const { return on; }
    void SetOn(bool value);

    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;
    void OnPointerClick(const PointerEvent& pointer) override;

protected:
    void OnWake() override;

private:
    void ShowMark() const;

    bool on = false;
};

}
