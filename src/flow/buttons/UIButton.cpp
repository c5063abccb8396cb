/*
 * Passes the button's pointer events and state changes on to its list of reactions, then raises
 * the matching event for outside listeners. On waking, the button fills in a missing target and
 * graphic, hands its references to each reaction, initialises it and then announces the
 * interactable state. Later changes go through the setters, which keep the reactions' own copies
 * of the references in step. A table of object names adds further calls to onClick for certain
 * controls.
 */
#include "flow/buttons/UIButton.h"

#include "core/host/AdvertisingSystem.h"
#include "core/host/ShowADManager.h"
#include "engine/scene/World.h"
#include "engine/ui/Box.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/text/Label.h"
#include "flow/menus/MenuButton.h"

using namespace engine;

namespace Taldorin::UI {

namespace {

using Hook = void (*)();

/// The publisher's hooks on controls of certain names: the name, whether it needs a menu button, and the call.
struct NameHook {
    // Compared in full and with case, so renaming the object in content drops its hook.
    std::string_view name;
    bool needsMenuButton = false;
    // A plain function pointer, which the lambdas in the table convert to because they capture
    // nothing.
    Hook hook;
};

// Shows the native ad first and then logs the note; an empty note logs nothing.
void Native(std::string_view note) {
    AdvertisingSystem::ADShowNative();
    if (!note.empty())
        LogInfo("{}", note);
}

const NameHook NameHooks[] = {
    {"SkipTut_BTN", false,
     [] {
         // Puts the game clock back to normal speed, in case it was stopped or slowed, before the
         // ad is shown.
         World::Current().GetClock().SetScale(1);
         Native("跳过");
     }},
    {"WheelBTN", false,
     [] {
         LogInfo("转盘");
         AdvertisingSystem::ADShowNative();
     }},
    {"iap_btn", false, [] { Native("点击金币"); }},
    {"MISSIONS_BTN", false, [] { Native(""); }},
    {"Pauze", false, [] { Native("暂停"); }},
    {"FlamethrowerBtn", true, [] { Native("喷火器"); }},
    {"RepairBtn", true, [] { Native("修复"); }},
    {"AirstrikeBtn", true, [] { Native("空袭"); }},
    {"SettingsBTN", true, [] { Native("设置"); }},
};

}

void UIButton::Describe(TypeBuilder<UIButton>& type) {
    type.Field("Toggle", &UIButton::_toggle);
    type.Field("Selected", &UIButton::_selected);
    type.Field("Interactable", &UIButton::_interactable);
    type.Field("Graphic", &UIButton::_graphic);
    type.Field("Target", &UIButton::_target);
    type.Field("Rect", &UIButton::rect);
    type.Field("Text", &UIButton::text);
    type.Field("buttonBehaviours", &UIButton::buttonBehaviours);
    type.Field("onClick", &UIButton::onClick);
    type.Field("onDown", &UIButton::onDown);
    type.Field("onUp", &UIButton::onUp);
    type.Field("onEnter", &UIButton::onEnter);
    type.Field("onExit", &UIButton::onExit);
    type.Field("onBeginDrag", &UIButton::onBeginDrag);
    type.Field("onDrag", &UIButton::onDrag);
    type.Field("onEndDrag", &UIButton::onEndDrag);
    // SetInteractable is overloaded, so the one-argument wrapper is bound under that name. It
    // never forces, so setting the present value again does nothing.
    type.Method("SetInteractable", &UIButton::SetInteractableProperty);
    type.Method("SetSelected", &UIButton::SetSelected);
    type.Method("ToggleSelected", &UIButton::ToggleSelected);
}

// The new value is stored before the reactions hear of it, so those that read the selected state
// see the new one. Setting true on a selected button tells nobody.
void UIButton::SetSelected(bool value) {
    if (std::exchange(_selected, value) != value)
        OnSelected();
}

// Each reaction holds its own copy of the reference, so a change has to be written to all of them.
// SetTarget, SetRect and SetText work the same way.
void UIButton::SetGraphic(Ref<engine::Graphic> value) {
    if (value != _graphic)
        for (const Ref<ButtonBehaviour>& behaviour : buttonBehaviours)
            if (behaviour)
                behaviour->Graphic = value;
    _graphic = value;
}

void UIButton::SetTarget(Ref<Transform> value) {
    if (value != _target)
        for (const Ref<ButtonBehaviour>& behaviour : buttonBehaviours)
            if (behaviour)
                behaviour->Target = value;
    _target = value;
}

void UIButton::SetRect(Ref<Box> value) {
    if (value != rect)
        for (const Ref<ButtonBehaviour>& behaviour : buttonBehaviours)
            if (behaviour)
                behaviour->Rect = value;
    rect = value;
}

void UIButton::SetText(Ref<Label> value) {
    if (value != text)
        for (const Ref<ButtonBehaviour>& behaviour : buttonBehaviours)
            if (behaviour)
                behaviour->Text = value;
    text = value;
}

// No switch in advancedSettings is consulted here, unlike for pointer events and the interactable
// state.
void UIButton::OnSelected() {
    for (const Ref<ButtonBehaviour>& behaviour : buttonBehaviours)
        if (behaviour)
            behaviour->OnSelected();
}

void UIButton::ToggleSelected() {
    _selected = !_selected;
    OnSelected();
}

// The flag is stored before the reactions are told, so one that asks the button gets the new
// value. Reactions with UseInteractable off are passed over.
void UIButton::SetInteractable(bool value, bool force) {
    if (!force && value == _interactable)
        return;
    _interactable = value;
    for (const Ref<ButtonBehaviour>& behaviour : buttonBehaviours)
        if (behaviour && behaviour->advancedSettings.UseInteractable)
            behaviour->OnInteractable(value);
}

// The value is passed on unchanged: true with HideButton activates the object, and true with
// DisableButton makes the button interactable.
void UIButton::SetButtonState(ButtonState state, bool value) {
    switch (state) {
    case ButtonState::HideButton: GetOwner().SetActive(value); break;
    case ButtonState::SelectButton: SetSelected(value); break;
    case ButtonState::DisableButton: SetInteractable(value); break;
    case ButtonState::None: break;
    }
}

// The member pointer selects which switch of advancedSettings to read, so one loop serves all five
// pointer events. Reactions are called even while the button is not interactable; that test is
// left to them.
template <class Handler>
void UIButton::Dispatch(bool ButtonBehaviour::ButtonSettings::*use, Handler handler) {
    // A reaction may change the list's owner or destroy things, so walk a copy.
    const auto behaviours = buttonBehaviours;
    for (const Ref<ButtonBehaviour>& behaviour : behaviours)
        if (behaviour && behaviour->advancedSettings.*use)
            handler(*behaviour);
}

void UIButton::OnPointerClick(const PointerEvent& pointer) {
    // The flip comes before the reactions, so that a click handler which asks for the resting
    // look, such as the one in SpriteSwap, gets that of the new state.
    if (_toggle)
        ToggleSelected();
    Dispatch(&ButtonBehaviour::ButtonSettings::UsePointerClick,
             [&](ButtonBehaviour& behaviour) { behaviour.OnPointerClick(pointer); });
    // Read after the reactions have run, so a reaction that disables the button also holds back
    // this event. The other pointer handlers do the same.
    if (_interactable)
        onClick.Raise();
}

void UIButton::OnPointerDown(const PointerEvent& pointer) {
    ShowADManager::ClickEvent(GetOwner().Name());
    Dispatch(&ButtonBehaviour::ButtonSettings::UsePointerDown,
             [&](ButtonBehaviour& behaviour) { behaviour.OnPointerDown(pointer); });
    if (_interactable)
        onDown.Raise();
}

void UIButton::OnPointerEnter(const PointerEvent& pointer) {
    Dispatch(&ButtonBehaviour::ButtonSettings::UsePointerEnter,
             [&](ButtonBehaviour& behaviour) { behaviour.OnPointerEnter(pointer); });
    if (_interactable)
        onEnter.Raise();
}

void UIButton::OnPointerExit(const PointerEvent& pointer) {
    Dispatch(&ButtonBehaviour::ButtonSettings::UsePointerExit,
             [&](ButtonBehaviour& behaviour) { behaviour.OnPointerExit(pointer); });
    if (_interactable)
        onExit.Raise();
}

void UIButton::OnPointerUp(const PointerEvent& pointer) {
    Dispatch(&ButtonBehaviour::ButtonSettings::UsePointerUp,
             [&](ButtonBehaviour& behaviour) { behaviour.OnPointerUp(pointer); });
    if (_interactable)
        onUp.Raise();
}

void UIButton::OnWake() {
    // The target has to be settled first, because the search for a graphic starts from its object.
    if (!_target)
        SetTarget(&GetTransform());
    if (!_graphic) {
        // A graphic on the target's object is preferred, and the button's own object is the
        // fallback.
        Ref<engine::Graphic> graphic = _target->GetOwner().Find<engine::Graphic>();
        SetGraphic(graphic ? graphic : GetOwner().Find<engine::Graphic>());
    }
    for (const Ref<ButtonBehaviour>& behaviour : buttonBehaviours) {
        if (!behaviour)
            continue;
        // A button already set on the reaction is kept.
        if (!behaviour->UIButton)
            behaviour->UIButton = this;
        // Copied outright, since references loaded from content never passed through the setters
        // and the reactions may not have them yet.
        behaviour->Graphic = _graphic;
        behaviour->Target = _target;
        behaviour->Rect = rect;
        behaviour->Text = text;
        // Has to follow the assignments above: YoyoScale::Ini, for one, reads Target to learn the
        // resting size.
        behaviour->Ini();
        AddNameHook(*behaviour);
    }
    // Forced, because the value equals the stored one and would otherwise be dropped as no change.
    // It follows the loop, so the reactions take up their first look with their references in
    // place.
    SetInteractable(_interactable, true);
}

void UIButton::AddNameHook(ButtonBehaviour& behaviour) {
    // A button without a rect has no name to go by, and gets no hook.
    if (!behaviour.Rect)
        return;
    const SceneObject& named = behaviour.Rect->GetOwner();
    for (const NameHook& row : NameHooks) {
        if (row.name != named.Name() || (row.needsMenuButton && !named.Find<MenuButton>()))
            continue;
        // The hook goes to the button that the reaction refers to, which need not be this one if
        // another was set beforehand.
        behaviour.UIButton->onClick.Add(Action(nullptr, std::function<void()>(row.hook)));
        return;
    }
}

// The reactions are removed together with the button that drives them.
void UIButton::OnDestroyed() {
    for (const Ref<ButtonBehaviour>& behaviour : buttonBehaviours)
        if (behaviour)
            behaviour->DestroyComponent();
}

}
