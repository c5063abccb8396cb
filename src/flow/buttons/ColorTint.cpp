/*
 * Supplies the graphic and the colour tween for the state logic in StateTint.
 */
#include "flow/buttons/ColorTint.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"

using namespace engine;

namespace Taldorin::UI {

void ColorTint::Describe(TypeBuilder<ColorTint>& type) {
    type.Base<StateTint>();
    type.Method("SetDown", &ColorTint::SetDown);
    type.Method("SetUp", &ColorTint::SetUp);
}

bool ColorTint::HasTarget() const {
    return static_cast<bool>(Graphic);
}

void ColorTint::Paint(Color color, float seconds, Ease ease) {
    // Before the two colons only a type can be meant, so &Graphic::GetColor names the class, while
    // *Graphic is the field.
    if (Graphic)
        Tweens::Property(*Graphic, &Graphic::GetColor, &Graphic::SetColor, color, seconds).SetEase(ease).InRealTime();
}

}
