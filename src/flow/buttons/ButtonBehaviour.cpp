/*
 * Lists the fields shared by the button reactions for content, and answers their questions about
 * the owning button. The derived kinds ask these instead of reading the button directly, so a
 * reaction without a button behaves as disabled and unselected.
 */
#include "flow/buttons/ButtonBehaviour.h"

#include "engine/scene/Transform.h"
#include "engine/ui/Box.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/text/Label.h"
#include "flow/buttons/UIButton.h"

using namespace engine;

namespace Taldorin::UI {

void ButtonBehaviour::ButtonSettings::Describe(TypeBuilder<ButtonSettings>& type) {
    type.Field("UseEnable", &ButtonSettings::UseEnable);
    type.Field("UseDisable", &ButtonSettings::UseDisable);
    type.Field("UseInteractable", &ButtonSettings::UseInteractable);
    type.Field("UsePointerClick", &ButtonSettings::UsePointerClick);
    type.Field("UsePointerDown", &ButtonSettings::UsePointerDown);
    type.Field("UsePointerEnter", &ButtonSettings::UsePointerEnter);
    type.Field("UsePointerExit", &ButtonSettings::UsePointerExit);
    type.Field("UsePointerUp", &ButtonSettings::UsePointerUp);
}

void ButtonBehaviour::Describe(TypeBuilder<ButtonBehaviour>& type) {
    // The field has the same name as its class, which is why the header spells the type out as
    // Taldorin::UI::UIButton.
    type.Field("UIButton", &ButtonBehaviour::UIButton);
    type.Field("Graphic", &ButtonBehaviour::Graphic);
    type.Field("Target", &ButtonBehaviour::Target);
    type.Field("Rect", &ButtonBehaviour::Rect);
    type.Field("Text", &ButtonBehaviour::Text);
    type.Field("advancedSettings", &ButtonBehaviour::advancedSettings);
}

// The reference is tested before the call, so reactions may ask at any time, even before a button
// has been filled in.
bool ButtonBehaviour::ButtonInteractable() const {
    return UIButton && UIButton->Interactable();
}

bool ButtonBehaviour::ButtonSelected() const {
    return UIButton && UIButton->Selected();
}

}
