/*
 * Hooks OnClick to the UIButton on the same object at wake, so that a press asks LoadInScenes for
 * the endless mode; without a button it only logs an error.
 */
#include "missions/endless/PlayEndless.h"

#include "engine/scene/SceneObject.h"
#include "flow/buttons/UIButton.h"
#include "flow/loading/LoadInScenes.h"

void PlayEndless::Describe(engine::TypeBuilder<PlayEndless>& type) {
    type.Method("OnClick", &PlayEndless::OnClick);
}

void PlayEndless::OnWake() {
    if (const auto button = GetOwner().Find<Taldorin::UI::UIButton>())
        button->onClick.Add(this, &PlayEndless::OnClick);
    else
        engine::LogError("The endless button has no button");
}

void PlayEndless::OnClick() {
    LoadInScenes::Instance().LoadEndless();
}
