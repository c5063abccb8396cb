#pragma once

#include "engine/content/WiredEvent.h"
#include "engine/scene/Component.h"

namespace Taldorin::UI {

class UIButton;

/// Which face of a three-state button shows: none is chosen, active, inactive, selected, or all hidden.
enum class State { None, Active, InActive, Selected, DisableAll };

/// Shows one of three buttons for a state, as a mission that can be played, is locked or is chosen, and passes on
/// the clicks of the active and the selected one.
class ButtonStateGroup : public engine::Component {
public:
    engine::Ref<UIButton> ActiveButton;
    engine::Ref<UIButton> InActiveButton;
    engine::Ref<UIButton> SelectedButton;
    engine::WiredEvent<> OnClick;

    static void Describe(engine::TypeBuilder<ButtonStateGroup>& type);

    State ButtonState() const { return _buttonState; }
    void SetButtonState(State value) {
        _buttonState = value;
        SetState(value);
    }

    void SetText(const std::string& text);
    virtual void SetState(State state);

protected:
    void OnWake() override { SetState(_buttonState); }

    virtual void SetButtonActive(engine::Ref<UIButton> button, bool value, bool useEvent);
    virtual void OnButtonClick() { OnClick.Raise(); }

private:
    State _buttonState = State::None;
};

}
