/*
 * Follows the menu on show and opens its help overlay on a click. Each menu change looks for a
 * TutorialUI on the object that owns the menu's MenuRect, and the result both feeds OnClick and
 * sets the button's state. OnWake must find the button before OnEnabled subscribes; OnDisabled
 * takes back both subscriptions.
 */
#include "missions/tutorial/ShowTutorialButton.h"

#include "core/host/AdvertisingSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Box.h"
#include "flow/menus/MenuInfo.h"
#include "flow/menus/MenuManager.h"
#include "missions/tutorial/TutorialUI.h"

using namespace engine;

namespace Taldorin::UI {

void ShowTutorialButton::Describe(TypeBuilder<ShowTutorialButton>& type) {
    type.Field("ActiveState", &ShowTutorialButton::ActiveState);
    type.Method("OnClick", &ShowTutorialButton::OnClick);
}

void ShowTutorialButton::OnWake() {
    button = GetOwner().Find<UIButton>();
}

void ShowTutorialButton::OnEnabled() {
    if (button)
        button->onClick.Add(this, &ShowTutorialButton::OnClick);
    if (const Ref<MenuManager> menus = MenuManager::Instance())
        menus->OnMenuChanged.Add(this, &ShowTutorialButton::MenuManager_OnMenuChanged);
}

void ShowTutorialButton::OnDisabled() {
    if (button)
        button->onClick.Remove(this, &ShowTutorialButton::OnClick);
    if (const Ref<MenuManager> menus = MenuManager::Instance())
        menus->OnMenuChanged.Remove(this, &ShowTutorialButton::MenuManager_OnMenuChanged);
}

void ShowTutorialButton::MenuManager_OnMenuChanged(MenuInfo* menu) {
    // A null menu keeps the overlay found earlier, while a menu with no MenuRect or no overlay
    // clears it, after which OnClick does nothing.
    if (menu)
        tutorial = menu->MenuRect ? menu->MenuRect->GetOwner().Find<TutorialUI>() : nullptr;
    if (button)
        button->SetButtonState(ActiveState, tutorial != nullptr);
}

void ShowTutorialButton::OnClick() {
    if (!tutorial)
        return;
    tutorial->ShowTutorial(true);
    AdvertisingSystem::ADShowNative();
    LogInfo("教程");
}

}
