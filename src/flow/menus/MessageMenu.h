#pragma once

#include "engine/content/WiredEvent.h"
#include "engine/scene/Component.h"
#include "flow/menus/MenuInterfaces.h"
#include "flow/menus/MenuKinds.h"

namespace engine {
class Label;
}

namespace Taldorin::UI {

class MenuManager;
class UIButton;

/// The window behind a message box: a menu with a title, a message and buttons that confirm or cancel. A press runs
/// the caller's action, forgets both actions and closes the window, which returns to the menu before it.
class MessageMenu : public engine::Component, public IMenuClose {
public:
    engine::Ref<engine::Label> TitelText;
    engine::Ref<engine::Label> Text;
    std::vector<engine::Ref<UIButton>> ConfirmButton;
    std::vector<engine::Ref<UIButton>> CancelButton;

    /// The kind of message that the window serves; the first window of a kind in a manager wins.
    Taldorin::UI::MessageType MessageType = MessageType::Default;

    engine::WiredEvent<> OnConformClick;
    engine::WiredEvent<> OnCancelClick;

    /// The window's place among its manager's menus; -1 until a message box has opened it.
    int MenuIndex = -1;

    /// The manager whose message box opened the window; the registered one until then.
    engine::Ref<MenuManager> Manager;

    static void Describe(engine::TypeBuilder<MessageMenu>& type);

    std::string Titel() const;
    void SetTitel(const std::string& value);
    std::string Message() const;
    void SetMessage(const std::string& value);
    void SetConfirmButtonText(const std::string& text);
    void SetCancelButtonText(const std::string& text);

    /// Forgets the actions of an earlier box and attaches these, either of which may be empty.
    void Initialize(engine::Action onConformClick, engine::Action onCancelClick);

    /// For content: as a press of a confirm or a cancel button.
    void ConfirmButtonClick();
    void CancelButtonClick();

    /// Removes the listeners that code added to both events.
    void ClearEvents();

    void MenuClose() override { ClearEvents(); }

private:
    using Press = void (MessageMenu::*)();

    /// Gives each button one listener that calls the press.
    void ButtonCallBack(const std::vector<engine::Ref<UIButton>>& buttons, Press press);
    void Pressed(const engine::WiredEvent<>& event);
    void ConfirmPressed() { Pressed(OnConformClick); }
    void CancelPressed() { Pressed(OnCancelClick); }
    void Close() const;
};

}
