#pragma once

#include "flow/buttons/StateTint.h"

namespace Taldorin::UI {

/// Tints the button's graphic for its state.
class ColorTint : public StateTint {
public:
    static void Describe(engine::TypeBuilder<ColorTint>& type);

    /// The same as the pressed and lifted steps, under the names that content uses.
    void SetDown() { PressedState(); }
    void SetUp() { UnpressedState(); }

protected:
    bool HasTarget() const override;
    void Paint(engine::Color color, float seconds, engine::Ease ease) override;
};

}
