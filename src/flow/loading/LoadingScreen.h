#pragma once

#include "core/base/Singleton.h"
#include "engine/content/WiredEvent.h"
#include "engine/scene/Scenes.h"

namespace engine {
class Label;
class Tween;
}
class IShowAd;
class LoadingText;
namespace Taldorin::UI {
class UIButton;
}

/// The overlay over a loading battle or menu. When a battle is in, it stops time, says "READY" and pops in the
/// start-battle button, whose press starts the battle; when the menu is in, it starts at once. It also has a held
/// load of its own, which an advert's end releases.
class LoadingScreen : public Taldorin::Singleton<LoadingScreen> {
public:
    engine::Ref<IShowAd> ad;
    engine::Ref<engine::SceneObject> OverLay;
    engine::Ref<engine::SceneObject> BlackOverLay;
    engine::Ref<Taldorin::UI::UIButton> StartBattle;
    engine::Ref<engine::Transform> StartBattleTransform;
    engine::Ref<engine::Label> loadingText;
    engine::Ref<LoadingText> loadingTextClass;
    engine::Ref<engine::SceneObject> loadingIcon;
    bool LoadingMenu = false;
    float SceneDelay = 0;
    engine::WiredEvent<> OnAdClosedEvent;
    engine::WiredEvent<> OnSafetyCloseEvent;
    double lastAd = -AdCooldown;
    engine::Ref<engine::Tween> startBattleTween;
    std::shared_ptr<engine::SceneRequest> async;

    static void Describe(engine::TypeBuilder<LoadingScreen>& type);

    void ShowLoadingScreen();
    void HideLoadingScreen();
    void LoadFake(bool showLoadingScreen);
    void LoadingReady(bool doneLoading);
    void StartGame();

    /// Of this component's own load; 0 when it has none.
    float Progress() const;

    void Load(const std::string& levelName);
    void LoadByIndex(int index);
    void SetAdCooldown();
    void UnscaledInvoke(const std::string& functionName, float delay);
    void ShowAdInvoked(bool showLoadingScreen);
    void SafetyClose();
    void ShowScene();

protected:
    void Ini() override;
    void OnEnabled() override;

private:
    static constexpr double AdCooldown = 40;

    bool IsEnglish() const;
    const char* LoadingWords() const;
    void BeginOwnLoad(std::string scene, bool showOverlay);
    engine::Routine RunOwnLoad(std::string scene);
    engine::Routine InvokeAfter(std::string functionName, float delay);
    engine::Routine HideMenuLoadSoon();
    void OnAdClosed();
    void OnAdFailClosed();
    void OnFakeLoadClose();
    void OnFakeLoadAndFailed();
    void ClearAdCallbacks();
};
