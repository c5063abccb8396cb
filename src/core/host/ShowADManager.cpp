/*
 * Turns presses of buttons and toggles into advert requests chosen by the control's name. The
 * first manager to wake survives scene changes; its first frame loads the name lists, subscribes
 * to scene loads and runs the first check. A check waits until the active scene has loaded, then
 * collects the controls and attaches a listener to each new one. The listeners end in the static
 * ClickEvent, which looks the name up in the rule table.
 */
#include "core/host/ShowADManager.h"

#include "core/host/ADList.h"
#include "core/host/HXADManager.h"
#include "engine/content/Library.h"
#include "engine/scene/World.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"

using namespace engine;

namespace {

constexpr float SceneCheckInterval = 0.5f;

struct Rule {
    BtnList::Names BtnList::*names;
    void (*request)();
};

// The order counts, since the first list that holds the name wins: a name in both the first and
// second lists requests ShowOV alone. A null request means that the press shows no advert.
constexpr Rule Rules[] = {
    {&BtnList::OV都弹广告按钮, HXADManager::ShowOV},
    {&BtnList::OPPO广告的按钮, HXADManager::ShowOPPO},
    {&BtnList::VIVO广告的按钮, HXADManager::ShowVIVO},
    {&BtnList::不接广告的按钮, nullptr},
    {&BtnList::激励广告的按钮, nullptr},
    {&BtnList::游戏操作的按钮, HXADManager::ShowADOnPlay},
    {&BtnList::游戏启动的按钮, HXADManager::ShowADOnStart},
    {&BtnList::游戏暂停的按钮, HXADManager::ShowADOnPause},
    {&BtnList::游戏设置的按钮, HXADManager::ShowADOnSetting},
    {&BtnList::返回功能的按钮, HXADManager::ShowADOnBack},
    {&BtnList::旧的广告的按钮, nullptr},
};

}

void ShowADManager::Describe(TypeBuilder<ShowADManager>& type) {
    type.Order(-400);
}

void ShowADManager::ClickEvent(const std::string& controlName) {
    if (!_ADList)
        return;
    const auto rule = std::ranges::find_if(
        Rules, [&](const Rule& each) { return std::ranges::count(_ADList->按钮列表.*each.names, controlName) > 0; });
    // A name that is in no list still requests an advert, so a control that must stay silent has
    // to be in a list with a null request.
    if (rule == std::end(Rules))
        HXADManager::ShowADOnAnyWhere();
    else if (rule->request)
        rule->request();
}

void ShowADManager::ShowClickTipe(const std::string& text) {
    if (!_ADList || !_ADList->关闭Log)
        LogInfo("{}", text);
}

void ShowADManager::OnWake() {
    if (_instance)
        GetOwner().Destroy();
    else
        _instance = this;
}

void ShowADManager::OnFirstFrame() {
    // Keeps a duplicate from loading and subscribing, should its first frame still come after
    // OnWake asked for its destruction.
    if (_instance != this)
        return;
    _ADList = GetWorld().GetLibrary().FindAsset<ADList>("btnManager");
    GetOwner().KeepAcrossScenes();
    GetWorld().GetScenes().Loaded.Add(this, &ShowADManager::OnSceneLoaded);
    CheckScene();
}

void ShowADManager::CheckScene() {
    LogInfo("检测场景加载是否完成");
    Scene& active = GetWorld().GetScenes().Active();
    // Also ends a repeated check that was still waiting when another one hooked the scene.
    if (_thisScene == active)
        return;
    if (active.IsLoaded())
        HookControls();
    else
        CallAfter(SceneCheckInterval, [this] { CheckScene(); });
}

void ShowADManager::HookControls() {
    _allButton.clear();
    _allToggle.clear();
    const Scenes& scenes = GetWorld().GetScenes();
    Scene& active = scenes.Active();
    _thisScene = active;
    LogInfo("新场景已加载，场景名字{}", active.Name());
    GetWorld().Visit(Search::IncludeInactive, [&](SceneObject& object) {
        // Objects kept across scenes live in the persistent scene, which is let through whatever
        // its loaded state.
        if (!object.GetScene().IsLoaded() && &object.GetScene() != &scenes.Persistent())
            return true;
        if (const Ref<Button> button = object.Find<Button>())
            _allButton.push_back(button);
        if (const Ref<Toggle> toggle = object.Find<Toggle>())
            _allToggle.push_back(toggle);
        return true;
    });
    for (const Ref<Button>& button : _allButton)
        Hook(button->GetOwner());
    for (const Ref<Toggle>& toggle : _allToggle)
        Hook(toggle->GetOwner());
}

void ShowADManager::Hook(SceneObject& control) {
    // The listener reads the name at the press, so a control renamed after hooking reports its
    // current name.
    const Ref<SceneObject> named = control;
    const auto report = [named] { ClickEvent(named->Name()); };
    // The insertion succeeds only for an id not seen before. Without it, a control that outlives a
    // scene change, or an object with both a button and a toggle, would be hooked again and send
    // several requests for one press.
    if (const Ref<Button> button = control.Find<Button>(); button && hooked.insert(button.GetHandle().Id()).second)
        button->OnClick.Add(this, report);
    if (const Ref<Toggle> toggle = control.Find<Toggle>(); toggle && hooked.insert(toggle.GetHandle().Id()).second)
        toggle->OnChanged.Add(this, [report](bool) { report(); });
}

void ShowADManager::OnSceneLoaded(Scene& /*scene*/, LoadMode /*mode*/) {
    CheckScene();
}
