/*
 * Runs a start screen from home panel to loading panel to pause panel, and loads the scene at
 * index 1 on the way. Panels change through two static events: closing raises ALL_HX_Panel_Close,
 * and the end of the load raises ShowPausePanel with the text to show. The object is kept across
 * scenes, so the loading routine can go on after the scene it started in has been replaced.
 */
#include "services/publisher/HX_CanvasController.h"

#include "core/host/HXADManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/text/Label.h"
#include "flow/buttons/UIButton.h"

using namespace engine;

namespace {

/// The load's progress stops here until it is let in.
constexpr float HeldProgress = 0.9f;

}

void HX_CanvasController::Describe(TypeBuilder<HX_CanvasController>& type) {
    type.Field("HomePanel", &HX_CanvasController::HomePanel);
    type.Field("LoadingPanel", &HX_CanvasController::LoadingPanel);
    type.Field("PausePanel", &HX_CanvasController::PausePanel);
    type.Field("StartButton", &HX_CanvasController::StartButton);
    type.Field("LoadingSlider", &HX_CanvasController::LoadingSlider);
    type.Field("_infoText", &HX_CanvasController::_infoText);
    type.Method("ShowPauseInfo", &HX_CanvasController::ShowPauseInfo);
    type.Method("StartGame", &HX_CanvasController::StartGame);
    type.Method("closeallPanel", &HX_CanvasController::closeallPanel);
}

void HX_CanvasController::OnFirstFrame() {
    // Both handlers are added before the close event is raised below, so that raise already
    // reaches this canvas.
    ALL_HX_Panel_Close.Add(this, &HX_CanvasController::closeallPanel);
    ShowPausePanel.Add(this, &HX_CanvasController::ShowPauseInfo);
    if (!instance) {
        instance = this;
        GetOwner().KeepAcrossScenes();
    } else
        GetOwner().Destroy();
    if (LoadingSlider)
        LoadingSlider->SetInteractable(false);
    ALL_HX_Panel_Close.Raise();
    if (StartButton)
        StartButton->onClick.Add(this, &HX_CanvasController::StartGame);
    // Shown last, because the close event raised above hides the home panel too.
    if (HomePanel)
        HomePanel->SetActive(true);
}

// The events are static and outlive this object, so its handlers have to come off here.
void HX_CanvasController::OnDestroyed() {
    ALL_HX_Panel_Close.Remove(this, &HX_CanvasController::closeallPanel);
    ShowPausePanel.Remove(this, &HX_CanvasController::ShowPauseInfo);
}

void HX_CanvasController::StartGame() {
    ALL_HX_Panel_Close.Raise();
    if (LoadingPanel)
        LoadingPanel->SetActive(true);
    StartRoutine(LoadFirstScene());
}

Routine HX_CanvasController::LoadFirstScene() {
    float loadingTime = 0;
    Scenes& scenes = GetWorld().GetScenes();
    loading = scenes.Load(scenes.NameAt(1), LoadMode::Single);
    while (!loading->IsDone()) {
        // Progress from 0.9 upwards counts as full: 0.45 is shown as 0.45, while 0.9 moves the
        // slider to 1.
        progressValue = loading->Progress() < HeldProgress ? loading->Progress() : 1;
        if (LoadingSlider)
            LoadingSlider->SetValue(progressValue);
        co_await NextFrame();
        loadingTime += DeltaTime();
    }
    // A load of 0.5 seconds waits another 1.5 here. The clock stands at 0 meanwhile, so the wait
    // has to count real seconds.
    if (loadingTime < MINI_LOADING_TIME) {
        GetWorld().GetClock().SetScale(0);
        co_await RealSeconds(MINI_LOADING_TIME - loadingTime);
    }
    // The scale goes back to 1 before the pause panel opens: a HX_PausePanelController on that
    // panel saves the scale it finds, and would otherwise bring back 0.
    GetWorld().GetClock().SetScale(1);
    ALL_HX_Panel_Close.Raise();
    ShowPausePanel.Raise("进入游戏");
}

void HX_CanvasController::ShowPauseInfo(std::string text) {
    HXADManager::ShowOPPO();
    HXADManager::ShowVIVO();
    if (PausePanel)
        PausePanel->SetActive(true);
    if (_infoText)
        _infoText->SetText(text);
}

void HX_CanvasController::closeallPanel() {
    for (const Ref<SceneObject>& panel : {HomePanel, LoadingPanel, PausePanel})
        if (panel)
            panel->SetActive(false);
}
