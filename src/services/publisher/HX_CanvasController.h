#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"

namespace engine {
class Label;
class Slider;
}
namespace Taldorin::UI {
class UIButton;
}

/// The channel build's start canvas: a home panel whose start button loads the first game scene behind a loading
/// panel, held for at least two seconds, and then a pause panel that says "进入游戏" and asks the host for its
/// channel pop-ups. The first canvas stays for the whole run.
class HX_CanvasController : public engine::Component {
public:
    using HX_Event = engine::Event<>;
    using PauseEvent = engine::Event<std::string>;

    static constexpr float MINI_LOADING_TIME = 2;

    static inline engine::Ref<HX_CanvasController> instance;
    static inline HX_Event ALL_HX_Panel_Close;
    static inline PauseEvent ShowPausePanel;

    engine::Ref<engine::SceneObject> HomePanel;
    engine::Ref<engine::SceneObject> LoadingPanel;
    engine::Ref<engine::SceneObject> PausePanel;
    engine::Ref<Taldorin::UI::UIButton> StartButton;
    engine::Ref<engine::Slider> LoadingSlider;
    engine::Ref<engine::Label> _infoText;
    float progressValue = 0;

    static void Describe(engine::TypeBuilder<HX_CanvasController>& type);

    void ShowPauseInfo(std::string text);
    void StartGame();
    void closeallPanel();

protected:
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    engine::Routine LoadFirstScene();

    std::shared_ptr<engine::SceneRequest> loading;
};
