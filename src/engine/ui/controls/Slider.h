#pragma once

#include "engine/content/WiredEvent.h"
#include "engine/ui/controls/Control.h"

namespace engine {

class Box;

/// A control that picks a number by a finger's place from left to right. It also serves as a progress bar.
class Slider : public Control, public DragListener {
public:
    enum class Notify { Yes, No };

    float Min = 0;
    float Max = 1;
    bool WholeNumbers = false;

    /// The fill covers its parent from the left up to the value, and the knob sits on its parent at the value.
    Ref<Box> Fill;
    Ref<Box> Knob;

    WiredEvent<float> OnChanged;

    static void Describe(TypeBuilder<Slider>& type);

    float Value() const { return value; }
    void SetValue(float number) { Store(number, Notify::Yes); }

    /// Every change of the value, by finger or by code, goes through this.
    virtual void Store(float number, Notify notify);

    void OnPointerDown(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;

protected:
    void OnEnabled() override;

private:
    void Follow(const PointerEvent& pointer);
    void ShowValue() const;

    float value = 0;
};

}
