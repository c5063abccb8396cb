#pragma once

#include "flow/buttons/ButtonBehaviour.h"

namespace Taldorin::UI {

/// Makes the device give a short buzz on the chosen pointer events, whether or not the button is interactable. The
/// program that embeds the game does the buzzing, through its method "Vibrate"; a desktop has none and stays still.
class ForceFeedback : public ButtonBehaviour {
public:
    bool onClick = true;
    bool onUp = false;
    bool onDown = false;

    static void Describe(engine::TypeBuilder<ForceFeedback>& type);

    void OnPointerClick(const engine::PointerEvent& /*pointer*/) override { BuzzIf(onClick); }
    void OnPointerDown(const engine::PointerEvent& /*pointer*/) override { BuzzIf(onDown); }
    void OnPointerUp(const engine::PointerEvent& /*pointer*/) override { BuzzIf(onUp); }

private:
    void BuzzIf(bool wanted) const;
};

}
