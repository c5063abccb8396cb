/*
 * Ties an effect to the first menu whose id matches, through the manager and an index into its
 * list. If no menu matches, Menu() stays null and the effect is not registered.
 */
#include "flow/menus/MenuEffectBase.h"

#include "engine/scene/SceneObject.h"
#include "flow/menus/MenuManager.h"

using namespace engine;

namespace Taldorin::UI {

void MenuEffectBase::Describe(TypeBuilder<MenuEffectBase>& type) {
    type.Field("MenuId", &MenuEffectBase::MenuId);
}

MenuInfo* MenuEffectBase::Menu() const {
    return manager && menuIndex >= 0 ? &manager->Menus.at(static_cast<size_t>(menuIndex)) : nullptr;
}

void MenuEffectBase::OnWake() {
    const Ref<MenuManager> found = MenuManager::Instance();
    if (!found)
        return;
    for (size_t index = 0; index < found->Menus.size(); ++index)
        if (found->Menus[index].Id == MenuId) {
            manager = found;
            menuIndex = static_cast<int>(index);
            // The manager and index must be set by now, because IniEffect uses Menu() without a
            // null check.
            IniEffect();
            return;
        }
}

void MenuEffectBase::IniEffect() {
    Menu()->AddEffect(*this);
}

void MenuEffectBase::OnDestroyed() {
    if (MenuInfo* menu = Menu())
        menu->RemoveEffect(*this);
}

void MenuEffectBase::SetActiveState(ActiveState state) {
    // None leaves the object's active flag untouched.
    if (state != ActiveState::None)
        GetOwner().SetActive(state == ActiveState::Enable);
}

}
