#pragma once

#include "engine/scene/Component.h"
#include "flow/buttons/UIButton.h"

namespace Taldorin::UI {

class MenuInfo;
class TutorialUI;

/// The help button of the menus: it opens the help overlay of the menu on show, and is usable only while that menu
/// has one.
class ShowTutorialButton : public engine::Component {
public:
    ButtonState ActiveState = ButtonState::DisableButton;

    static void Describe(engine::TypeBuilder<ShowTutorialButton>& type);

    engine::Ref<TutorialUI> Overlay() const { return tutorial; }

    virtual void OnClick();

protected:
    void OnWake() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void MenuManager_OnMenuChanged(MenuInfo* menu);

    engine::Ref<UIButton> button;
    engine::Ref<TutorialUI> tutorial;
};

}
