#pragma once

#include "engine/input/Key.h"
#include "engine/scene/Component.h"
#include "flow/buttons/UIButton.h"

namespace Taldorin::UI {

struct MenuInfo;

/// Opens or closes menus when its framework button is clicked or its hot key pressed. It can also show, through
/// the button's state, whether its menu is the current one, or whether there is anything for it to close.
class MenuButton : public engine::Component {
public:
    enum class ButtonType { OpenMenu, CloseMenu, CloseAllMenus, CloseCurrentMenu };

    std::string MenuId;
    ButtonType Type = ButtonType::OpenMenu;
    bool CloseParentMenu = true;
    bool SaveMenuToHistory = true;
    bool CloseStartupMenu = false;
    engine::Key Hotkey = engine::Key::None;
    ButtonState ButtonActiveState = ButtonState::None;

    static void Describe(engine::TypeBuilder<MenuButton>& type);

    engine::Ref<Taldorin::UI::UIButton> UIButton() const { return button; }

    void OnPointerClick();
    void OnMenuChanged(MenuInfo* menu);

protected:
    void OnWake() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    engine::Ref<Taldorin::UI::UIButton> button;
};

}
