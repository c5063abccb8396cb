/*
 * Stops the clock, shows a random picture and offers a continue button after a countdown.
 * ShowPopImage starts the countdown, OnFrame runs it down, and pressing continue hides the
 * pictures and sets the clock going. PopMananager keeps one such pop-up across scenes for others
 * to reach.
 */
#include "services/publisher/PopComponent.h"

#include "core/host/AdvertisingSystem.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "flow/buttons/UIButton.h"

using namespace engine;

void PopComponent::Describe(TypeBuilder<PopComponent>& type) {
    type.Field("popImages", &PopComponent::popImages);
    type.Field("Continue", &PopComponent::Continue);
    type.Field("bar", &PopComponent::bar);
    type.Method("ShowPopImage", &PopComponent::ShowPopImage);
    type.Method("HideImage", &PopComponent::HideImage);
    type.Method("Native_CallBack", &PopComponent::Native_CallBack);
}

void PopComponent::OnWake() {
    for (const Ref<Image>& image : popImages)
        if (image)
            image->GetOwner().SetActive(false);
    if (Continue)
        Continue->onClick.Add(Callback<void()>(this, [this] {
            ShowContinue(false);
            HideImage();
        }));
}

void PopComponent::ShowPopImage() {
    GetWorld().GetClock().SetScale(0);
    LogInfo("ShowPopImage");
    AdvertisingSystem::ADShowNative();
    if (!popImages.empty()) {
        // Three pictures give an index from 0 to 2, as Range is taken to leave out its upper end.
        // A null entry shows no picture, but the countdown still runs.
        const Ref<Image>& chosen =
            popImages[static_cast<size_t>(GetRandom().Range(0, static_cast<int>(popImages.size())))];
        if (chosen)
            chosen->GetOwner().SetActive(true);
    }
    DelayPopTime = PopDelay;
    ShowContinue(false);
}

void PopComponent::OnFrame() {
    // Zero or less means that no countdown is running, so the button is brought up once, on the
    // frame that crosses zero.
    if (DelayPopTime <= 0)
        return;
    // Real time is needed because ShowPopImage has set the clock's scale to 0.
    DelayPopTime -= GetClock().Delta(TimeBase::Real);
    // The bar fills as time runs out: with 1.5 of 2 seconds left it stands at 0.25.
    if (bar)
        bar->SetFillAmount(1 - DelayPopTime / PopDelay);
    if (DelayPopTime <= 0)
        ShowContinue(true);
}

void PopComponent::HideImage() {
    // Sets the scale to 1, whatever it was before the pop-up opened.
    GetWorld().GetClock().SetScale(1);
    for (const Ref<Image>& image : popImages)
        if (image)
            image->GetOwner().SetActive(false);
}

void PopComponent::Native_CallBack() {
    ShowContinue(true);
}

void PopComponent::ShowContinue(bool shown) {
    if (Continue)
        Continue->GetOwner().SetActive(shown);
}

void PopMananager::OnWake() {
    if (instance && instance.Get() != this) {
        GetOwner().Destroy();
        return;
    }
    instance = this;
    GetOwner().KeepAcrossScenes();
    // The pop-up is expected on this same object; PopOutManager reaches it through this field and
    // checks it for null.
    popComponent = GetOwner().Find<PopComponent>();
}
