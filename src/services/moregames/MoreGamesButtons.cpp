/*
 * Connects two kinds of button to the manager's page and registers a pointer relay for content.
 * Each button component looks for its button on its own object at wake and adds OnClick to that
 * button's event, so a click ends in Show on the manager singleton. The lookup runs once: an
 * object with no such button at wake is left unsubscribed, without a warning.
 */
#include "services/moregames/MoreGamesButtons.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "flow/buttons/UIButton.h"
#include "services/moregames/MoreGamesManager.h"

namespace Taldorin::MoreGames {

using namespace engine;

void MoreGamesButtonTQUI::Describe(TypeBuilder<MoreGamesButtonTQUI>& type) {
    type.Method("OnClick", &MoreGamesButtonTQUI::OnClick);
}

void MoreGamesButtonTQUI::OnWake() {
    if (const Ref<UI::UIButton> button = GetOwner().Find<UI::UIButton>())
        button->onClick.Add(this, &MoreGamesButtonTQUI::OnClick);
}

void MoreGamesButtonTQUI::OnDestroyed() {
    if (const Ref<UI::UIButton> button = GetOwner().Find<UI::UIButton>())
        button->onClick.Clear();
}

void MoreGamesButtonTQUI::OnClick() {
    MoreGamesManager::Instance().Show();
}

void MoreGamesUIButton::Describe(TypeBuilder<MoreGamesUIButton>& type) {
    type.Method("OnClick", &MoreGamesUIButton::OnClick);
}

void MoreGamesUIButton::OnWake() {
    if (const Ref<Button> button = GetOwner().Find<Button>())
        button->OnClick.Add(this, &MoreGamesUIButton::OnClick);
}

void MoreGamesUIButton::OnClick() {
    MoreGamesManager::Instance().Show();
}

void OnPointerUpDown::Describe(TypeBuilder<OnPointerUpDown>& type) {
    type.Field("PointerDownEvent", &OnPointerUpDown::PointerDownEvent);
    type.Field("PointerUpEvent", &OnPointerUpDown::PointerUpEvent);
}

}
