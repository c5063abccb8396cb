/*
 * Keeps one index as the choice among several buttons and mirrors it in their visual state. Waking
 * wires the clicks and applies the starting index; after that, clicks, Next and Previous all end
 * in SetSelection, which stores the index and repaints the buttons. OnSelected is told of clicks
 * on the choice buttons, not of steps or of calls from code.
 */
#include "flow/groups/UIToggleGroup.h"

using namespace engine;

namespace Taldorin::UI {

void UIToggleGroup::Describe(TypeBuilder<UIToggleGroup>& type) {
    type.Field("UIButtons", &UIToggleGroup::UIButtons);
    type.Field("NextButton", &UIToggleGroup::NextButton);
    type.Field("PreviousButton", &UIToggleGroup::PreviousButton);
    type.Field("SelectedIndex", &UIToggleGroup::selectedIndex);
    type.Field("AllowSwitchOff", &UIToggleGroup::AllowSwitchOff);
    type.Field("CanLoop", &UIToggleGroup::CanLoop);
    type.Field("InvertButtonActiveState", &UIToggleGroup::InvertButtonActiveState);
    type.Field("ButtonActiveState", &UIToggleGroup::ButtonActiveState);
    type.Field("NextType", &UIToggleGroup::NextType);
    type.Field("PreviousType", &UIToggleGroup::PreviousType);
    type.Method("SetSelection", &UIToggleGroup::SetSelection);
    type.Method("SetSelectedIndex", &UIToggleGroup::SetSelectedIndex);
    type.Method("Next", &UIToggleGroup::Next);
    type.Method("Previous", &UIToggleGroup::Previous);
}

// Calls SetSelection directly, since SetSelectedIndex would skip an index equal to the stored one
// and leave the buttons unmarked.
void UIToggleGroup::OnWake() {
    RegisterButtons();
    SetSelection(selectedIndex);
}

void UIToggleGroup::SetSelectedIndex(int value) {
    if (value != selectedIndex)
        SetSelection(value);
}

void UIToggleGroup::RegisterButtons() {
    // A null entry is skipped but keeps its place, so the index captured by each click matches the
    // position in UIButtons.
    for (size_t index = 0; index < UIButtons.size(); ++index) {
        const Ref<UIButton>& button = UIButtons[index];
        if (!button)
            continue;
        button->SetToggle(false);
        button->onClick.RemoveAllOf(this);
        button->onClick.Add(this, [this, index] { ButtonOnClick(static_cast<int>(index)); });
    }
    if (NextButton) {
        NextButton->onClick.RemoveAllOf(this);
        NextButton->onClick.Add(this, [this] { Next(); });
    }
    if (PreviousButton) {
        PreviousButton->onClick.RemoveAllOf(this);
        PreviousButton->onClick.Add(this, [this] { Previous(); });
    }
}

void UIToggleGroup::ButtonOnClick(int index) {
    // With AllowSwitchOff, a click on chosen button 2 stores -1, yet OnSelected still hears 2.
    // Without it the choice stays and OnSelected is told again.
    SetSelectedIndex(AllowSwitchOff && index == selectedIndex ? -1 : index);
    OnSelected(index);
}

void UIToggleGroup::SetButtonStateToAll(ButtonState state, bool value) {
    for (const Ref<UIButton>& button : UIButtons)
        if (button)
            button->SetButtonState(state, value);
}

void UIToggleGroup::SetSelection(int index) {
    selectedIndex = index;
    const int count = static_cast<int>(UIButtons.size());
    if (index >= 0 && index < count)
        SelectedButton = UIButtons[static_cast<size_t>(index)];
    // For index 1 of three buttons the states are false, true, false, or the reverse when
    // inverted. Index -1 matches no button.
    for (int each = 0; each < count; ++each)
        if (const Ref<UIButton>& button = UIButtons[static_cast<size_t>(each)])
            button->SetButtonState(ButtonActiveState, (each == index) != InvertButtonActiveState);
    if (CanLoop)
        return;
    if (NextButton)
        NextButton->SetButtonState(NextType, index < MaxSelection() - 1);
    if (PreviousButton)
        PreviousButton->SetButtonState(PreviousType, index > 0);
}

void UIToggleGroup::Next() {
    if (selectedIndex + 1 < MaxSelection())
        SetSelection(selectedIndex + 1);
    else if (CanLoop)
        SetSelection(0);
}

// From 0 or -1 a looping group goes to the last choice; with no choices that is -1, meaning none.
void UIToggleGroup::Previous() {
    if (selectedIndex - 1 >= 0)
        SetSelection(selectedIndex - 1);
    else if (CanLoop)
        SetSelection(MaxSelection() - 1);
}

}
