/*
 * Leads the player from a tip panel to a pause panel and then back to the game. Confirming the tip
 * opens the pause panel and calls the host; confirming the pause hides it and restores the time
 * scale. ShowTipFor can hang a message on this path: the target, method and value wait in static
 * fields until CallBack delivers them shortly after the pause is confirmed. Plain tips are not
 * shown while such a message is held.
 */
#include "services/publisher/HX_PausePanelManager.h"

#include "engine/math/Random.h"
#include "engine/platform/Host.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"
#include "flow/buttons/UIButton.h"
#include "services/publisher/HX_PausePanelController.h"

using namespace engine;
using Taldorin::UI::UIButton;

namespace {

// With the default TipDelay of 30 the first timed tip is due after 45 seconds, and the following
// ones 30 seconds apart.
constexpr float TimedTipStart = 1.5f;
constexpr float CallBackDelay = 0.1f;

}

void HX_PausePanelManager::Describe(TypeBuilder<HX_PausePanelManager>& type) {
    type.Field("健康提示", &HX_PausePanelManager::healthTip);
    type.Field("宣传图", &HX_PausePanelManager::pictures);
    type.Field("定时提示", &HX_PausePanelManager::timedTips);
    type.Field("TipDelay", &HX_PausePanelManager::TipDelay);
    type.Field("跨场景展示", &HX_PausePanelManager::keepAcrossScenes);
    type.Field("TipPanel", &HX_PausePanelManager::TipPanel);
    type.Field("TipPanelText", &HX_PausePanelManager::TipPanelText);
    type.Field("PausePanel", &HX_PausePanelManager::PausePanel);
    type.Method("ShowTip", &HX_PausePanelManager::ShowTip);
    type.Method("CallBack", &HX_PausePanelManager::CallBack);
    type.Method("ShowOV", &HX_PausePanelManager::ShowOV);
}

void HX_PausePanelManager::OnWake() {
    if (instance && instance.Get() != this) {
        GetOwner().Destroy();
        return;
    }
    instance = this;
    // Set just for the instance that stays, so that OnFirstFrame skips the wiring and the timer on
    // a duplicate waiting to be destroyed.
    stood = true;
    if (keepAcrossScenes)
        GetOwner().KeepAcrossScenes();
}

void HX_PausePanelManager::OnDestroyed() {
    // A duplicate is destroyed as well, and must not clear the reference to the instance that
    // stays.
    if (instance.Get() == this)
        instance = nullptr;
}

void HX_PausePanelManager::OnFirstFrame() {
    if (!stood)
        return;
    if (const Ref<UIButton> button = ButtonOf(TipPanel))
        button->onClick.Add(this, &HX_PausePanelManager::ConfirmTip);
    // An unassigned pause panel is looked up by name among the children, before its button is
    // needed below.
    if (!PausePanel)
        PausePanel = GetOwner().FindChild(HX_PausePanelController::PanelName);
    if (const Ref<UIButton> button = ButtonOf(PausePanel))
        button->onClick.Add(this, &HX_PausePanelManager::ConfirmPause);
    for (const Ref<SceneObject>& panel : {TipPanel, PausePanel})
        if (panel)
            panel->SetActive(false);
    if (timedTips)
        CallAfter(static_cast<float>(TipDelay) * TimedTipStart, "ShowTip");
}

// Inactive objects are searched too, because the panels are hidden between uses. A missing panel
// gives null, which callers have to check.
Ref<UIButton> HX_PausePanelManager::ButtonOf(const Ref<SceneObject>& panel) const {
    return panel ? panel->FindInChildren<UIButton>(Search::IncludeInactive) : nullptr;
}

void HX_PausePanelManager::ShowTip() {
    timeScaleToRestore = GetWorld().GetClock().Scale();
    if (!HeldObject)
        ShowTipPanel(healthTip);
    // Queues itself again even when a held message kept the tip from showing, so the timer
    // survives a skipped round.
    CallAfter(static_cast<float>(TipDelay), "ShowTip");
}

void HX_PausePanelManager::ShowTipText(const std::string& info) {
    timeScaleToRestore = GetWorld().GetClock().Scale();
    if (!HeldObject)
        ShowTipPanel(info);
}

void HX_PausePanelManager::ShowTipDelayed(const std::string& info, int delay) {
    timeScaleToRestore = GetWorld().GetClock().Scale();
    StartRoutine(TipBtnDelay(delay, ButtonOf(TipPanel)));
    ShowTipText(info);
}

// Holds one message and opens the tip panel with its text. A null object is logged and leaves the
// held state untouched.
void HX_PausePanelManager::ShowTipFor(Ref<SceneObject> object, const std::string& method, const std::string& value,
                                      const std::string& info) {
    if (!object)
        return LogError("{}: there is no object to hold a message for", LogName());
    LogInfo("{}({}{})的 {} 方法调用了弹窗.\n值为：{} ,提示信息为： {}", object->Name(), object->Name(), HX_TYPE, method,
            value, info);
    HeldObject = object;
    HeldObjectName = object->Name();
    MethodName = method;
    CallBackValue = value;
    // The suffix marks the object so that CallBack can find it by name: "Shop" becomes
    // "Shop_ZQHX". The plain name was stored above, for the lookup and for renaming it back.
    object->SetName(HeldObjectName + HX_TYPE);
    ShowTipPanel(info);
}

void HX_PausePanelManager::ShowTipPanel(const std::string& info) {
    if (TipPanelText)
        TipPanelText->SetText(info);
    if (TipPanel)
        TipPanel->SetActive(true);
}

// Locks the button and counts down in its label, one real second a step. With a delay of 3 and the
// label "OK" it shows "OK(3)", "OK(2)" and "OK(1)", then "OK" again. A delay of 0 or less skips
// the loop and unlocks the button at once.
Routine HX_PausePanelManager::TipBtnDelay(int delayTime, Ref<UIButton> button) {
    if (!button)
        co_return;
    const Ref<Label> label = button->GetOwner().FindInChildren<Label>(Search::IncludeInactive);
    const std::string kept = label ? label->Text() : "";
    button->SetInteractableProperty(false);
    for (int left = delayTime; left >= 1; --left) {
        if (label)
            label->SetText(fmt::format("{}({})", kept, left));
        co_await RealSeconds(1);
    }
    if (label)
        label->SetText(kept);
    // Checked again because the waits above span many frames, in which the button may have gone.
    if (button)
        button->SetInteractableProperty(true);
}

void HX_PausePanelManager::ConfirmTip() {
    if (TipPanel)
        TipPanel->SetActive(false);
    if (PausePanel) {
        // The pause panel is still hidden here, so the search includes inactive objects; the
        // picture is in place before the panel appears.
        if (const Ref<Image> picture = PausePanel->FindInChildren<Image>(Search::IncludeInactive))
            picture->SetSprite(RandomImage());
        PausePanel->SetActive(true);
    }
    ShowOV();
}

void HX_PausePanelManager::ConfirmPause() {
    // The message goes out 0.1 seconds later, from CallBack, once the panel has been closed and
    // the scale set below.
    if (HeldObject)
        CallAfter(CallBackDelay, "CallBack");
    if (PausePanel)
        PausePanel->SetActive(false);
    // Comes after hiding the panel, so that this manager's saved scale has the last word over one
    // that a HX_PausePanelController there restores when disabled.
    GetWorld().GetClock().SetScale(timeScaleToRestore);
}

// Delivers the held message and then empties the four static fields, which lets plain tips through
// again. With no held name it just restores the scale. If no object bears the marked name, the
// message is dropped and the fields are still cleared.
void HX_PausePanelManager::CallBack() {
    GetWorld().GetClock().SetScale(timeScaleToRestore);
    LogInfo("CallBack");
    if (HeldObjectName.empty())
        return;
    if (const Ref<SceneObject> held = GetWorld().FindByName(HeldObjectName + HX_TYPE))
        held->Send(MethodName, CallBackValue);
    if (HeldObject)
        HeldObject->SetName(HeldObjectName);
    HeldObject = nullptr;
    HeldObjectName.clear();
    MethodName.clear();
    CallBackValue.clear();
}

Ref<Sprite> HX_PausePanelManager::RandomImage() {
    if (pictures.empty())
        return nullptr;
    // Relies on Range leaving out its upper end: three pictures give an index from 0 to 2. The
    // empty list is handled above, where there is no valid index.
    return pictures[static_cast<size_t>(GetRandom().Range(0, static_cast<int>(pictures.size())))];
}

void HX_PausePanelManager::ShowOV() {
    ShowAD("ShowOPPO");
    ShowAD("ShowVIVO");
}

void HX_PausePanelManager::ShowAD(const std::string& name) {
    // The result of the call is not used, so a host without this method goes unreported here.
    GetWorld().Get<Host>().Call(name);
}
