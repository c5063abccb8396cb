/*
 * Supplies StateTint with the button's label as the thing to tint.
 */
#include "flow/buttons/TextColorTint.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/text/Label.h"

using namespace engine;

namespace Taldorin::UI {

void TextColorTint::Describe(TypeBuilder<TextColorTint>& type) {
    type.Base<StateTint>();
}

bool TextColorTint::HasTarget() const {
    return static_cast<bool>(Text);
}

// Tests the label again, since OnInteractable, PressedState and UnpressedState get here without
// asking HasTarget.
void TextColorTint::Paint(Color color, float seconds, Ease ease) {
    if (Text)
        Tweens::Property(*Text, &Label::GetColor, &Label::SetColor, color, seconds).SetEase(ease).InRealTime();
}

}
