/*
 * Runs a message window from its setup to its closing. Initialize swaps in the caller's actions
 * and hooks up the buttons; a press then raises the matching event, clears both events and asks
 * the manager to close the menu at MenuIndex. Labels and buttons are optional: setters skip the
 * absent ones, and getters return an empty string.
 */
#include "flow/menus/MessageMenu.h"

#include "engine/ui/text/Label.h"
#include "flow/buttons/UIButton.h"
#include "flow/menus/MenuManager.h"

using namespace engine;

namespace Taldorin::UI {

namespace {

void SetButtonTexts(const std::vector<Ref<UIButton>>& buttons, const std::string& text) {
    for (const Ref<UIButton>& button : buttons)
        if (button && button->Text())
            button->Text()->SetText(text);
}

}

void MessageMenu::Describe(TypeBuilder<MessageMenu>& type) {
    type.Field("TitelText", &MessageMenu::TitelText);
    type.Field("Text", &MessageMenu::Text);
    type.Field("ConfirmButton", &MessageMenu::ConfirmButton);
    type.Field("CancelButton", &MessageMenu::CancelButton);
    type.Field("MessageType", &MessageMenu::MessageType);
    type.Field("OnConformClick", &MessageMenu::OnConformClick);
    type.Field("OnCancelClick", &MessageMenu::OnCancelClick);
    type.Method("ConfirmButtonClick", &MessageMenu::ConfirmButtonClick);
    type.Method("CancelButtonClick", &MessageMenu::CancelButtonClick);
    type.Method("MenuClose", &MessageMenu::MenuClose);
}

std::string MessageMenu::Titel() const {
    return TitelText ? TitelText->Text() : std::string();
}

void MessageMenu::SetTitel(const std::string& value) {
    if (TitelText)
        TitelText->SetText(value);
}

std::string MessageMenu::Message() const {
    return Text ? Text->Text() : std::string();
}

void MessageMenu::SetMessage(const std::string& value) {
    if (Text)
        Text->SetText(value);
}

void MessageMenu::SetConfirmButtonText(const std::string& text) {
    SetButtonTexts(ConfirmButton, text);
}

void MessageMenu::SetCancelButtonText(const std::string& text) {
    SetButtonTexts(CancelButton, text);
}

// Clearing comes first because the window is reused: without it, the actions of an earlier box
// would run along with the new ones.
void MessageMenu::Initialize(Action onConformClick, Action onCancelClick) {
    ClearEvents();
    OnConformClick.Add(this, [action = std::move(onConformClick)] { action(); });
    OnCancelClick.Add(this, [action = std::move(onCancelClick)] { action(); });
    ButtonCallBack(ConfirmButton, &MessageMenu::ConfirmPressed);
    ButtonCallBack(CancelButton, &MessageMenu::CancelPressed);
}

void MessageMenu::ButtonCallBack(const std::vector<Ref<UIButton>>& buttons, Press press) {
    // Initialize runs for every box while the buttons stay the same, so AddOnce keeps a press from
    // being handled twice after the second box.
    for (const Ref<UIButton>& button : buttons)
        if (button)
            button->onClick.AddOnce(this, press);
}

// The event must be raised before ClearEvents, which removes the very listeners that carry the
// caller's action.
void MessageMenu::Pressed(const WiredEvent<>& event) {
    event.Raise();
    ClearEvents();
    Close();
}

// Unlike Pressed, this leaves the listeners in place; MenuClose clears them when the window is
// told that it closes.
void MessageMenu::ConfirmButtonClick() {
    OnConformClick.Raise();
    Close();
}

void MessageMenu::CancelButtonClick() {
    OnCancelClick.Raise();
    Close();
}

void MessageMenu::ClearEvents() {
    OnConformClick.Clear();
    OnCancelClick.Clear();
}

void MessageMenu::Close() const {
    // The index is one of the manager that opened the window, which need not be the registered one.
    if (const Ref<MenuManager> manager = Manager ? Manager : MenuManager::Instance())
        manager->CloseMenu(MenuIndex);
}

}
