/*
 * Shows a text panel and, once it is confirmed, passes on to the picture pop-up held by
 * PopMananager. One instance is kept across scenes, and a later duplicate destroys itself before
 * wiring its button.
 */
#include "services/publisher/PopOutManager.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/text/Label.h"
#include "flow/buttons/UIButton.h"
#include "services/publisher/PopComponent.h"

using namespace engine;

void PopOutManager::Describe(TypeBuilder<PopOutManager>& type) {
    type.Field("Continue", &PopOutManager::Continue);
    type.Field("OutText", &PopOutManager::OutText);
    type.Method("ShowPopImage", &PopOutManager::ShowPopImage);
    type.Method("HidePopImage", &PopOutManager::HidePopImage);
}

void PopOutManager::OnWake() {
    if (instance && instance.Get() != this) {
        GetOwner().Destroy();
        return;
    }
    instance = this;
    GetOwner().KeepAcrossScenes();
    if (Continue)
        Continue->onClick.Add(Callback<void()>(this, [this] {
            HidePopImage();
            // Without a picture pop-up to open, pressing continue just closes the text.
            if (PopMananager::instance && PopMananager::instance->popComponent)
                PopMananager::instance->popComponent->ShowPopImage();
        }));
}

// The panel is the first child, so hiding it leaves this component's own object active for the
// next text. Without children the result is null, and showing or hiding does nothing.
Ref<SceneObject> PopOutManager::Panel() const {
    return GetOwner().Children().empty() ? nullptr : Ref<SceneObject>(GetOwner().Children().front());
}

void PopOutManager::ShowPopImage(std::string text) {
    if (OutText)
        OutText->SetText(text);
    if (const Ref<SceneObject> panel = Panel())
        panel->SetActive(true);
    LogInfo("{}", text);
}

void PopOutManager::HidePopImage() {
    if (const Ref<SceneObject> panel = Panel())
        panel->SetActive(false);
}
