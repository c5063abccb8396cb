/*
 * Turns a click or a hot key into a call on the menu manager, and turns the manager's menu changes
 * into a state of the button. Waking connects both directions and destruction disconnects them.
 * The manager is looked up at each use, and without one a click does nothing.
 */
#include "flow/menus/MenuButton.h"

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "flow/menus/MenuManager.h"

using namespace engine;

namespace Taldorin::UI {

void MenuButton::Describe(TypeBuilder<MenuButton>& type) {
    type.Field("MenuId", &MenuButton::MenuId);
    type.Field("Type", &MenuButton::Type);
    type.Field("CloseParentMenu", &MenuButton::CloseParentMenu);
    type.Field("SaveMenuToHistory", &MenuButton::SaveMenuToHistory);
    type.Field("CloseStartupMenu", &MenuButton::CloseStartupMenu);
    type.Field("Hotkey", &MenuButton::Hotkey);
    type.Field("ButtonActiveState", &MenuButton::ButtonActiveState);
    type.Method("OnPointerClick", &MenuButton::OnPointerClick);
}

void MenuButton::OnPointerClick() {
    const Ref<MenuManager> manager = MenuManager::Instance();
    if (!manager)
        return;
    switch (Type) {
    case ButtonType::OpenMenu: manager->OpenMenu(MenuId, CloseParentMenu, SaveMenuToHistory); break;
    case ButtonType::CloseMenu: manager->CloseMenu(MenuId); break;
    case ButtonType::CloseAllMenus: manager->CloseAllMenus(CloseStartupMenu); break;
    case ButtonType::CloseCurrentMenu: manager->CloseCurrentMenu(CloseStartupMenu); break;
    }
}

void MenuButton::OnMenuChanged(MenuInfo* menu) {
    bool flag = menu && menu->Id == MenuId;
    if (Type == ButtonType::CloseCurrentMenu) {
        const Ref<MenuManager> manager = MenuManager::Instance();
        flag = menu != nullptr;
        // With one menu left in the history, the manager refuses to close it if it is the startup
        // menu and CloseStartupMenu is off. The state is then cleared, as a click would do
        // nothing.
        if (flag && manager && manager->HistoryCount() == 1)
            flag = menu->Id != manager->StartupMenu || CloseStartupMenu;
    }
    if (button)
        button->SetButtonState(ButtonActiveState, flag);
}

void MenuButton::OnWake() {
    button = GetOwner().Find<Taldorin::UI::UIButton>();
    if (button)
        button->onClick.AddOnce(this, &MenuButton::OnPointerClick);
    const Ref<MenuManager> manager = MenuManager::Instance();
    // Buttons with no active state skip the subscription. The direct call sets the state for the
    // present menu, since the event only reports later changes.
    if (manager && ButtonActiveState != ButtonState::None) {
        manager->OnMenuChanged.AddOnce(this, &MenuButton::OnMenuChanged);
        OnMenuChanged(manager->currentMenu());
    }
}

void MenuButton::OnFrame() {
    // The key takes the click's path directly, so it works without a UIButton on the object.
    if (Hotkey != Key::None && GetWorld().Get<Input>().WentDown(Hotkey))
        OnPointerClick();
}

void MenuButton::OnDestroyed() {
    if (button)
        button->onClick.Remove(this, &MenuButton::OnPointerClick);
    if (const Ref<MenuManager> manager = MenuManager::Instance())
        manager->OnMenuChanged.Remove(this, &MenuButton::OnMenuChanged);
}

}
