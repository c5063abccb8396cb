#pragma once

#include "engine/scene/Component.h"

/// Shows the win or the fail screen when the end of a battle asks for it.
class MissionEndScreenHandler : public engine::Component {
public:
    engine::Ref<engine::SceneObject> WinScreen;
    engine::Ref<engine::SceneObject> FailScreen;

    static void Describe(engine::TypeBuilder<MissionEndScreenHandler>& type);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void EventManager_OnShowWinScreen();
    void EventManager_OnShowFailScreen();
};
