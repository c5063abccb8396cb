/*
 * Shows one of three buttons according to a state and passes clicks of the active and selected
 * ones to OnClick. SetState stores the state and sends each button through SetButtonActive, which
 * shows or hides it and, for those two, adds or removes the click listener to match.
 */
#include "flow/groups/ButtonStateGroup.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/text/Label.h"
#include "flow/buttons/UIButton.h"

using namespace engine;

namespace Taldorin::UI {

void ButtonStateGroup::Describe(TypeBuilder<ButtonStateGroup>& type) {
    type.Field("ButtonState", &ButtonStateGroup::_buttonState);
    type.Field("ActiveButton", &ButtonStateGroup::ActiveButton);
    type.Field("InActiveButton", &ButtonStateGroup::InActiveButton);
    type.Field("SelectedButton", &ButtonStateGroup::SelectedButton);
    type.Field("OnClick", &ButtonStateGroup::OnClick);
    // Content calling SetState by name reaches SetButtonState, which stores the value first, None
    // included.
    type.Method("SetState", &ButtonStateGroup::SetButtonState);
    type.Method("SetText", &ButtonStateGroup::SetText);
}

void ButtonStateGroup::SetText(const std::string& text) {
    for (const Ref<UIButton>& button : {ActiveButton, InActiveButton, SelectedButton})
        if (button && button->Text())
            button->Text()->SetText(text);
}

void ButtonStateGroup::SetState(State state) {
    // None leaves the faces as they are; DisableAll passes this test and matches no button, so it
    // hides all three.
    if (state == State::None)
        return;
    _buttonState = state;
    SetButtonActive(ActiveButton, state == State::Active, true);
    SetButtonActive(InActiveButton, state == State::InActive, false);
    SetButtonActive(SelectedButton, state == State::Selected, true);
}

void ButtonStateGroup::SetButtonActive(Ref<UIButton> button, bool value, bool useEvent) {
    if (!button)
        return;
    button->GetOwner().SetActive(value);
    if (!useEvent)
        return;
    if (value)
        button->onClick.AddOnce(this, &ButtonStateGroup::OnButtonClick);
    else
        button->onClick.Remove(this, &ButtonStateGroup::OnButtonClick);
}

}
