#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Label;
class Sprite;
}
namespace Taldorin::UI {
class UIButton;
}

/// The channel's overlay: a health reminder that can come back on a timer, and a pause panel with a promotional
/// picture that asks the host for its pop-ups. It can also hold back a message meant for an object until the player
/// has gone through the reminder and the pause panel.
class HX_PausePanelManager : public engine::Component {
public:
    static constexpr const char* HX_TYPE = "_ZQHX";

    static inline engine::Ref<HX_PausePanelManager> instance;
    static inline engine::Ref<engine::SceneObject> HeldObject;
    static inline std::string HeldObjectName;
    static inline std::string MethodName;
    static inline std::string CallBackValue;

    std::string healthTip = "健康游戏提醒：请合理安排游戏时间。";
    std::vector<engine::Ref<engine::Sprite>> pictures;
    bool timedTips = false;
    int TipDelay = 30;
    bool keepAcrossScenes = true;
    engine::Ref<engine::SceneObject> TipPanel;
    engine::Ref<engine::Label> TipPanelText;
    engine::Ref<engine::SceneObject> PausePanel;

    static void Describe(engine::TypeBuilder<HX_PausePanelManager>& type);

    void ShowTip();
    void ShowTipText(const std::string& info);
    void ShowTipDelayed(const std::string& info, int delay);
    void ShowTipFor(engine::Ref<engine::SceneObject> object, const std::string& method, const std::string& value,
                    const std::string& info);
    void CallBack();
    engine::Ref<engine::Sprite> RandomImage();
    void ShowOV();
    void ShowAD(const std::string& name);

protected:
    void OnWake() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    engine::Routine TipBtnDelay(int delayTime, engine::Ref<Taldorin::UI::UIButton> button);
    void ShowTipPanel(const std::string& info);
    void ConfirmTip();
    void ConfirmPause();
    engine::Ref<Taldorin::UI::UIButton> ButtonOf(const engine::Ref<engine::SceneObject>& panel) const;

    float timeScaleToRestore = 1;
    bool stood = false;
};
