/*
 * Turns clicks on the object's button into calls on the help manager.
 */
#include "flow/info/InfoButton.h"

#include "engine/scene/SceneObject.h"
#include "flow/buttons/UIButton.h"
#include "flow/info/InfoScreenManager.h"

using namespace engine;

namespace Taldorin::InfoScreens::Impl {

void InfoButton::Describe(TypeBuilder<InfoButton>& type) {
    type.Field("OnlyHide", &InfoButton::OnlyHide);
    type.Method("Click", &InfoButton::Click);
}

void InfoButton::OnWake() {
    if (const Ref<UI::UIButton> button = GetOwner().Find<UI::UIButton>())
        button->onClick.AddOnce(this, &InfoButton::Click);
}

// The manager is looked up at each click, so it may wake after this button; without one the click
// does nothing.
void InfoButton::Click() {
    const Ref<InfoScreenManager> manager = InfoScreenManager::Instance();
    if (!manager)
        return;
    if (OnlyHide)
        manager->Hide();
    else
        manager->Toggle();
}

}
