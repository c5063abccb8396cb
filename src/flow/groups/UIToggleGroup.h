#pragma once

#include "engine/scene/Component.h"
#include "flow/buttons/UIButton.h"

namespace Taldorin::UI {

/// A choice of one among buttons, with optional next and previous buttons that loop round or stop at the ends. The
/// chosen button is marked through its state, selected by default.
class UIToggleGroup : public engine::Component {
public:
    std::vector<engine::Ref<UIButton>> UIButtons;
    engine::Ref<UIButton> NextButton;
    engine::Ref<UIButton> PreviousButton;

    /// A click on the chosen button clears the choice.
    bool AllowSwitchOff = false;
    bool CanLoop = true;

    /// How the chosen button is marked, and whether the others carry the mark instead.
    bool InvertButtonActiveState = false;
    ButtonState ButtonActiveState = ButtonState::SelectButton;

    /// How the next and previous buttons show that there is nothing further, when the group does not loop.
    ButtonState NextType = ButtonState::DisableButton;
    ButtonState PreviousType = ButtonState::DisableButton;

    /// Told the clicked index after a click on a choice.
    engine::Callback<void(int)> OnSelected;

    /// The button of the current choice; it stays when the choice is cleared.
    engine::Ref<UIButton> SelectedButton;

    static void Describe(engine::TypeBuilder<UIToggleGroup>& type);

    /// -1 for none.
    int SelectedIndex() const { return selectedIndex; }
    void SetSelectedIndex(int value);

    virtual int MaxSelection() const { return static_cast<int>(UIButtons.size()); }

    /// Wires the buttons; a second call replaces the first one's wiring.
    void RegisterButtons();

    virtual void ButtonOnClick(int index);
    virtual void SetButtonStateToAll(ButtonState state, bool value);
    virtual void SetSelection(int index);
    virtual void Next();
    virtual void Previous();

protected:
    void OnWake() override;

    int selectedIndex = 0;
};

}
