#include "flow/startup/Initialization.h"

#include "core/storage/EncryptedPrefs.h"
#include "engine/platform/Social.h"
#include "engine/scene/World.h"
#include "engine/ui/controls/Slider.h"

using namespace engine;

namespace {

/// The bar's share for the logo; the load fills the rest.
constexpr float LogoShare = 0.6f;

/// The new scene is let in at this much progress, which must stay below the 0.9 at which a held load stops.
constexpr float ReleaseProgress = 0.85f;

}

void Initialization::Describe(TypeBuilder<Initialization>& type) {
    type.Field("logoTime", &Initialization::logoTime);
    type.Field("slider", &Initialization::slider);
    type.Field("onAuthenticate", &Initialization::onAuthenticate);
    type.Field("StartGooglePlayGames", &Initialization::StartGooglePlayGames);
    type.Method("Update_ShowLogo", &Initialization::Update_ShowLogo);
    type.Method("Begin_LoadScene", &Initialization::Begin_LoadScene);
    type.Method("Begin_StartScene", &Initialization::Begin_StartScene);
}

void Initialization::OnWake() {
    // The settings hold the same values that every build's saves were keyed with.
    EncryptedPrefs::InitializeFromSettings();
}

void Initialization::OnFirstFrame() {
    state.SetState(State::ShowLogo, false);
}

void Initialization::OnFrame() {
    state.Update();
}

void Initialization::Update_ShowLogo() {
    loadCounter += DeltaTime();
    if (logoTime > 0)
        SetBar(loadCounter / logoTime * LogoShare);
    if (loadCounter > logoTime)
        state.SetState(State::LoadScene, false);
}

void Initialization::Begin_LoadScene() {
    if (StartGooglePlayGames)
        SignIn();
    Scenes& scenes = GetWorld().GetScenes();
    async = scenes.Load(scenes.NameAt(DEFAULT_SCENE_INDEX), LoadMode::Single);
    async->SetHeld(true);
    StartRoutine(LoadSceneByIndex());
}

Routine Initialization::LoadSceneByIndex() {
    while (true) {
        const float progress = async->Progress();
        if (progress >= ReleaseProgress || async->HasFailed()) {
            state.SetState(State::StartScene, false);
            co_return;
        }
        SetBar(LogoShare + (1 - LogoShare) * progress);
        co_await NextFrame();
    }
}

void Initialization::Begin_StartScene() {
    SetBar(1);
    async->SetHeld(false);
}

void Initialization::SignIn() {
    // The sign-in is not waited for; its answer may come after this scene has gone, and then nobody hears it.
    GetWorld().Get<Social>().SignIn({this, [this](bool success) {
                                         if (success)
                                             onAuthenticate.Raise();
                                     }});
}

void Initialization::SetBar(float value) {
    if (slider)
        slider->SetValue(value);
}
