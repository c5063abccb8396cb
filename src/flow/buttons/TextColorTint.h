#pragma once

#include "flow/buttons/StateTint.h"

namespace Taldorin::UI {

/// Tints the button's label for its state, as ColorTint does its graphic, except that a lifted finger returns the
/// label to the normal colour even while the button is selected.
class TextColorTint : public StateTint {
public:
    static void Describe(engine::TypeBuilder<TextColorTint>& type);

protected:
    bool HasTarget() const override;
    void Paint(engine::Color color, float seconds, engine::Ease ease) override;
    engine::Color LiftedColor() const override { return normalColor; }
};

}
