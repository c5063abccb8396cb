#pragma once

#include "core/base/StateMachine.h"
#include "engine/content/WiredEvent.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"

namespace engine {
class Slider;
}

/// The start-up scene's director: gives the encrypted save its password and salt before anything reads a saved
/// value, shows the logo while the bar fills to 0.6, then loads the first game scene behind it and lets that scene
/// take over once it is 85 % in.
class Initialization : public engine::Component {
public:
    enum class State { ShowLogo, LoadScene, StartScene };

    static constexpr int DEFAULT_SCENE_INDEX = 1;

    float logoTime = 0;
    engine::Ref<engine::Slider> slider;
    float loadCounter = 0;
    std::shared_ptr<engine::SceneRequest> async;
    engine::WiredEvent<> onAuthenticate;
    bool StartGooglePlayGames = false;
    StateMachine<State> state{*this};

    static void Describe(engine::TypeBuilder<Initialization>& type);

    void Update_ShowLogo();
    void Begin_LoadScene();
    void Begin_StartScene();

protected:
    void OnWake() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    engine::Routine LoadSceneByIndex();
    void SignIn();
    void SetBar(float value);
};
