#include "missions/tutorial/TutorialUI.h"

#include "core/storage/SecurePlayerPrefs.h"
#include "engine/scene/SceneObject.h"
#include "flow/buttons/UIButton.h"

using namespace engine;

namespace Taldorin::UI {

void TutorialUI::Describe(TypeBuilder<TutorialUI>& type) {
    type.Base<UISwitchMenu>();
    type.Field("CancelButtons", &TutorialUI::CancelButtons);
    type.Method("ShowTutorial", &TutorialUI::ShowTutorial);
    type.Method("OnClick", &TutorialUI::OnClick);
}

std::string TutorialUI::SavedKey() const {
    return GetOwner().Name() + "_TutorialUI";
}

void TutorialUI::OnWake() {
    UISwitchMenu::OnWake();
    _unlocked = SecurePlayerPrefs::GetInt(SavedKey(), 0) == 1;
    if (!_unlocked) {
        SetButtonStateToAll(ButtonState::HideButton, false);
        DisableAllMenus();
    }
}

void TutorialUI::OnEnabled() {
    for (const Ref<UIButton>& button : CancelButtons)
        if (button)
            button->onClick.Add(this, &TutorialUI::OnClick);
    ShowTutorial(!_unlocked);
}

void TutorialUI::OnDisabled() {
    for (const Ref<UIButton>& button : CancelButtons)
        if (button)
            button->onClick.Remove(this, &TutorialUI::OnClick);
}

void TutorialUI::ShowTutorial(bool show) {
    if (!_unlocked && show)
        SecurePlayerPrefs::SetInt(SavedKey(), 1);
    if (show) {
        SetButtonStateToAll(ButtonState::HideButton, true);
        SetSelection(0);
    } else {
        SetButtonStateToAll(ButtonState::HideButton, false);
        DisableAllMenus();
    }
    ShowControls(show);
    active = show;
}

bool TutorialUI::CloseOnBack() {
    if (!active)
        return false;
    ShowTutorial(false);
    return true;
}

void TutorialUI::ShowControls(bool show) {
    // The arrows and the close button belong to the overlay, not to the menu under it: they go with the pages.
    if (NextButton)
        NextButton->GetOwner().SetActive(show);
    if (PreviousButton)
        PreviousButton->GetOwner().SetActive(show);
    for (const Ref<UIButton>& button : CancelButtons)
        if (button)
            button->GetOwner().SetActive(show);
}

void TutorialUI::Next() {
    if (SelectedIndex() + 1 < MaxSelection())
        SetSelection(SelectedIndex() + 1);
    else
        ShowTutorial(false);
}

void TutorialUI::Previous() {
    if (SelectedIndex() > 0)
        SetSelection(SelectedIndex() - 1);
}

void TutorialUI::SetSelection(int index) {
    UISwitchMenu::SetSelection(index);
    // The pages do not loop: the first has no page before it, so its back arrow is shown disabled. The last page's
    // next arrow puts the overlay away, so that one stays live.
    if (PreviousButton)
        PreviousButton->SetButtonState(PreviousType, index > 0);
}

}
