#pragma once

#include "engine/ui/controls/Slider.h"
#include "flow/buttons/UIButton.h"

namespace Taldorin::UI {

/// A slider that reports its value only when the player lets go, rounded to a whole number, and tells of drags. It
/// suits counts and levels, not fractions.
class UISlider : public engine::Slider {
public:
    ClickEvent onBeginDrag;
    ClickEvent onDrag;
    ClickEvent onEndDrag;

    static void Describe(engine::TypeBuilder<UISlider>& type);

    /// No change of the value reports itself; only the end of a drag does.
    void Store(float number, Notify notify) override;

    void OnBeginDrag(const engine::PointerEvent& pointer) override;
    void OnDrag(const engine::PointerEvent& pointer) override;
    void OnEndDrag(const engine::PointerEvent& pointer) override;
};

}
