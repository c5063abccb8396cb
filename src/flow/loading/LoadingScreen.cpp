/*
 * Switches the overlay, the loading words and the start button through the stages of a load, and
 * stops or restarts the game clock to match. LoadInScenes shows the screen and later calls
 * LoadingReady; the button, or the menu branch, then leads through StartGame back to the loader.
 * Apart from that, Load and LoadByIndex run a single held request, let in by ShowScene after an
 * advert ends or after a delay. ShowAdInvoked shows adverts at intervals, with SafetyClose to
 * clean up after them. The screen's parts are optional and tested before use.
 */
#include "flow/loading/LoadingScreen.h"

#include "core/host/AdvertComponents.h"
#include "core/language/LanguageManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/text/Label.h"
#include "flow/buttons/UIButton.h"
#include "flow/loading/LoadInScenes.h"
#include "flow/loading/LoadingText.h"

using namespace engine;

namespace {

constexpr float MenuHideDelay = 0.3f;
constexpr float FakeLoadCloseDelay = 0.1f;
constexpr float PopInDelay = 0.35f;
constexpr float PopInSeconds = 1;

}

void LoadingScreen::Describe(TypeBuilder<LoadingScreen>& type) {
    type.Field("OverLay", &LoadingScreen::OverLay);
    type.Field("BlackOverLay", &LoadingScreen::BlackOverLay);
    type.Field("StartBattle", &LoadingScreen::StartBattle);
    type.Field("StartBattleTransform", &LoadingScreen::StartBattleTransform);
    type.Field("loadingText", &LoadingScreen::loadingText);
    type.Field("loadingTextClass", &LoadingScreen::loadingTextClass);
    type.Field("loadingIcon", &LoadingScreen::loadingIcon);
    type.Field("SceneDelay", &LoadingScreen::SceneDelay);
    type.Field("OnAdClosedEvent", &LoadingScreen::OnAdClosedEvent);
    type.Field("OnSafetyCloseEvent", &LoadingScreen::OnSafetyCloseEvent);
    // UnscaledInvoke is given "ShowScene" and "SafetyClose" as text, so renaming either method
    // means changing those strings too.
    type.Method("ShowLoadingScreen", &LoadingScreen::ShowLoadingScreen);
    type.Method("HideLoadingScreen", &LoadingScreen::HideLoadingScreen);
    type.Method("LoadFake", &LoadingScreen::LoadFake);
    type.Method("StartGame", &LoadingScreen::StartGame);
    type.Method("Load", &LoadingScreen::Load);
    type.Method("LoadByIndex", &LoadingScreen::LoadByIndex);
    type.Method("SetAdCooldown", &LoadingScreen::SetAdCooldown);
    type.Method("UnscaledInvoke", &LoadingScreen::UnscaledInvoke);
    type.Method("ShowAdInvoked", &LoadingScreen::ShowAdInvoked);
    type.Method("SafetyClose", &LoadingScreen::SafetyClose);
    type.Method("ShowScene", &LoadingScreen::ShowScene);
}

void LoadingScreen::Ini() {
    // May find nothing; the own load then goes by the delay alone.
    ad = GetOwner().Find<IShowAd>();
    if (StartBattle)
        StartBattle->onClick.Add(this, &LoadingScreen::StartGame);
    LoadingMenu = false;
}

void LoadingScreen::OnEnabled() {
    if (loadingText)
        loadingText->SetText(LoadingWords());
    if (loadingIcon)
        loadingIcon->SetActive(true);
}

bool LoadingScreen::IsEnglish() const {
    return LanguageManager::mLanguage == Language::English;
}

const char* LoadingScreen::LoadingWords() const {
    // Every language but English gets the Chinese words.
    return IsEnglish() ? "LOADING" : "加载中";
}

void LoadingScreen::ShowLoadingScreen() {
    // LoadingReady left the button on after the last battle load; it must not be there to press
    // while the next one runs.
    if (StartBattle)
        StartBattle->GetOwner().SetActive(false);
    if (OverLay)
        OverLay->SetActive(true);
    if (BlackOverLay)
        BlackOverLay->SetActive(false);
}

void LoadingScreen::HideLoadingScreen() {
    if (OverLay)
        OverLay->SetActive(false);
    if (BlackOverLay)
        BlackOverLay->SetActive(false);
}

void LoadingScreen::LoadFake(bool /*showLoadingScreen*/) {
    ShowLoadingScreen();
}

void LoadingScreen::LoadingReady(bool doneLoading) {
    // The menu needs no press, so it starts right away. The later hide also closes the overlay if
    // CanStartGame was false and StartGame left it up.
    if (LoadingMenu) {
        StartGame();
        StartRoutine(HideMenuLoadSoon());
    } else {
        // The loaded battle stands still until StartGame sets the scale back to 1.
        GetWorld().GetClock().SetScale(0);
        if (BlackOverLay)
            BlackOverLay->SetActive(false);
        if (doneLoading) {
            // Its routines end before the label gets its final word, so none is still running
            // beside it.
            if (loadingTextClass)
                loadingTextClass->StopAllRoutines();
            if (loadingText)
                loadingText->SetText(IsEnglish() ? "READY" : "准备");
            if (loadingIcon)
                loadingIcon->SetActive(false);
            if (StartBattle)
                StartBattle->GetOwner().SetActive(true);
            // A pop-in left from an earlier load would drive the same scale as the new one.
            StopTween(startBattleTween);
            if (StartBattleTransform) {
                StartBattleTransform->SetLocalScale(Vec3(0));
                Tween& popIn = Tweens::Scale(*StartBattleTransform, Vec3(1), PopInSeconds);
                // Runs in real time because the clock was just set to 0. The button starts to grow
                // after 0.35 seconds and has its full size at 1.35.
                popIn.SetDelay(PopInDelay).SetEase(Ease::OutBounce).InRealTime();
                startBattleTween = popIn;
            }
        }
    }
    // Cleared for the next load, which counts as a battle unless the menu is asked for again.
    LoadingMenu = false;
}

Routine LoadingScreen::HideMenuLoadSoon() {
    co_await RealSeconds(MenuHideDelay);
    HideLoadingScreen();
    GetWorld().GetClock().SetScale(1);
}

void LoadingScreen::StartGame() {
    LoadInScenes& loader = LoadInScenes::Instance();
    if (loader.CanStartGame)
        loader.StartGame();
    // Puts back the words that "READY" replaced, so the next load starts with the right text.
    if (loadingText)
        loadingText->SetText(LoadingWords());
    GetWorld().GetClock().SetScale(1);
}

float LoadingScreen::Progress() const {
    return async ? async->Progress() : 0;
}

void LoadingScreen::Load(const std::string& levelName) {
    BeginOwnLoad(levelName, true);
}

void LoadingScreen::LoadByIndex(int index) {
    BeginOwnLoad(GetWorld().GetScenes().NameAt(index), false);
}

void LoadingScreen::BeginOwnLoad(std::string scene, bool showOverlay) {
    // One own load at a time: a second request is dropped while the first is pending. This also
    // keeps the request that RunOwnLoad awaits from being replaced under it.
    if (async && !async->IsDone())
        return;
    if (ad) {
        ad->OnCloseCallBack.Add(this, &LoadingScreen::OnAdClosed);
        ad->OnFailCallBack.Add(this, &LoadingScreen::OnAdFailClosed);
    }
    if (showOverlay && OverLay)
        OverLay->SetActive(true);
    StartRoutine(RunOwnLoad(std::move(scene)));
}

Routine LoadingScreen::RunOwnLoad(std::string scene) {
    async = GetWorld().GetScenes().Load(std::move(scene), LoadMode::Single);
    // The request is held as soon as it is made, and only ShowScene lets it go.
    async->SetHeld(true);
    // Without an advert to end it, the load is let in after the usual delay rather than held for ever.
    if (!ad)
        UnscaledInvoke("ShowScene", SceneDelay);
    co_await Done(async.get());
}

void LoadingScreen::OnAdClosed() {
    LogInfo("{} - OnAdClosed", LogName());
    UnscaledInvoke("ShowScene", SceneDelay);
}

// A failed advert releases the load just as a closed one does, or the load would stay held.
void LoadingScreen::OnAdFailClosed() {
    LogInfo("{} - OnAdFailClosed", LogName());
    UnscaledInvoke("ShowScene", SceneDelay);
}

void LoadingScreen::ShowScene() {
    LogInfo("Showing Next Scene");
    if (async)
        async->SetHeld(false);
    if (ad) {
        // BeginOwnLoad adds these two for each load, so they are taken off here once they have
        // served.
        ad->OnCloseCallBack.Remove(this, &LoadingScreen::OnAdClosed);
        ad->OnFailCallBack.Remove(this, &LoadingScreen::OnAdFailClosed);
    }
}

void LoadingScreen::SetAdCooldown() {
    lastAd = GetClock().RealTime();
}

void LoadingScreen::UnscaledInvoke(const std::string& functionName, float delay) {
    StartRoutine(InvokeAfter(functionName, delay));
}

// The name is taken by value because the routine outlives the caller's string. The wait adds up
// FrameSeconds frame by frame instead of reading the scaled clock; a delay of 0 sends without
// waiting a frame.
Routine LoadingScreen::InvokeAfter(std::string functionName, float delay) {
    for (float elapsed = 0; elapsed < delay; elapsed += FrameSeconds)
        co_await NextFrame();
    GetOwner().Send(functionName);
}

void LoadingScreen::ShowAdInvoked(bool showLoadingScreen) {
    const double now = GetClock().RealTime();
    // After an advert at second 100, a call at 139 is turned away and one at 140 goes through.
    // lastAd starts at minus 40, so the first call is not held back.
    if (now - lastAd < AdCooldown)
        return;
    if (ad) {
        if (BlackOverLay)
            BlackOverLay->SetActive(true);
        // The handlers go on before Show, so that even an advert that ends at once is noticed.
        if (!showLoadingScreen) {
            ad->OnCloseCallBack.Add(this, &LoadingScreen::OnFakeLoadClose);
            ad->OnFailCallBack.Add(this, &LoadingScreen::OnFakeLoadClose);
        }
        ad->Show();
    }
    // The pause starts over even when there was no advert to show.
    lastAd = now;
}

void LoadingScreen::OnFakeLoadClose() {
    OnAdClosedEvent.Raise();
    UnscaledInvoke("SafetyClose", FakeLoadCloseDelay);
}

void LoadingScreen::OnFakeLoadAndFailed() {
    LogInfo("FAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAIL");
    UnscaledInvoke("SafetyClose", SceneDelay);
    ClearAdCallbacks();
    OnAdClosedEvent.Raise();
}

void LoadingScreen::SafetyClose() {
    LogInfo("SafetyClose");
    HideLoadingScreen();
    GetWorld().GetClock().SetScale(1);
    // ShowAdInvoked adds its handlers afresh for each advert, so they are cleared here to keep
    // them from piling up.
    ClearAdCallbacks();
    OnSafetyCloseEvent.Raise();
}

void LoadingScreen::ClearAdCallbacks() {
    if (ad) {
        ad->ClearCloseCallBack();
        ad->ClearFailCallBack();
    }
}
