#pragma once

#include "engine/content/WiredEvent.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"
#include "flow/buttons/ButtonBehaviour.h"

namespace engine {
class Box;
class Graphic;
class Label;
}

namespace Taldorin::UI {

/// How one of a button's states is driven from outside: by menus, groups and screens.
enum class ButtonState { None, DisableButton, SelectButton, HideButton };

/// An event whose listeners receive the finger that caused it.
using ClickEvent = engine::WiredEvent<engine::PointerEvent>;

/// The one button of the interface toolkit. It hands each pointer event to its reactions in order, which dress it
/// with tints, scales, sounds and so on, and then raises its own event while it is interactable. It keeps the
/// shared references that its reactions work on, and reports every press to the publisher's click hook.
class UIButton : public engine::Component, public engine::PointerListener {
public:
    engine::WiredEvent<> onClick;
    engine::WiredEvent<> onDown;
    engine::WiredEvent<> onUp;
    engine::WiredEvent<> onEnter;
    engine::WiredEvent<> onExit;

    /// Offered for drag gestures; the button itself never raises them.
    engine::WiredEvent<> onBeginDrag;
    engine::WiredEvent<> onDrag;
    engine::WiredEvent<> onEndDrag;

    static void Describe(engine::TypeBuilder<UIButton>& type);

    bool Interactable() const { return _interactable; }
    void SetInteractableProperty(bool value) { SetInteractable(value, false); }

    bool Selected() const { return _selected; }
    void SetSelected(bool value);

    bool Toggle() const { return _toggle; }
    void SetToggle(bool value) { _toggle = value; }

    engine::Ref<engine::Graphic> Graphic() const { return _graphic; }
    void SetGraphic(engine::Ref<engine::Graphic> value);
    engine::Ref<engine::Transform> Target() const { return _target; }
    void SetTarget(engine::Ref<engine::Transform> value);
    engine::Ref<engine::Box> Rect() const { return rect; }
    void SetRect(engine::Ref<engine::Box> value);
    engine::Ref<engine::Label> Text() const { return text; }
    void SetText(engine::Ref<engine::Label> value);

    const std::vector<engine::Ref<ButtonBehaviour>>& Behaviours() const { return buttonBehaviours; }

    /// Tells every reaction that the selected state changed.
    virtual void OnSelected();
    void ToggleSelected();

    /// Tells the reactions only of a change, unless forced.
    virtual void SetInteractable(bool value) { SetInteractable(value, false); }
    virtual void SetInteractable(bool value, bool force);

    void SetButtonState(ButtonState state, bool value);

    void OnPointerClick(const engine::PointerEvent& pointer) override;
    void OnPointerDown(const engine::PointerEvent& pointer) override;
    void OnPointerEnter(const engine::PointerEvent& pointer) override;
    void OnPointerExit(const engine::PointerEvent& pointer) override;
    void OnPointerUp(const engine::PointerEvent& pointer) override;

protected:
    void OnWake() override;
    void OnDestroyed() override;

    bool _toggle = false;
    bool _selected = false;
    bool _interactable = true;
    engine::Ref<engine::Graphic> _graphic;
    engine::Ref<engine::Transform> _target;
    engine::Ref<engine::Box> rect;
    engine::Ref<engine::Label> text;
    std::vector<engine::Ref<ButtonBehaviour>> buttonBehaviours;

private:
    /// Calls the reactions that have the switch on.
    template <class Handler>
    void Dispatch(bool ButtonBehaviour::ButtonSettings::*use, Handler handler);

    /// Gives the button the publisher's hook that goes with the name of the object of its rect, if any.
    void AddNameHook(ButtonBehaviour& behaviour);
};

}
