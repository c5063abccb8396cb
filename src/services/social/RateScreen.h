#pragma once

#include "engine/scene/Component.h"
#include "flow/menus/MenuInterfaces.h"

/// Asks the player to rate the game after every third won mission, until the player either rates it or says not now
/// again. Escape closes the prompt unanswered, as it closes any dialog, and not the menu under it; it asks again the
/// next time.
class RateScreen : public engine::Component, public Taldorin::UI::IMenuBack {
public:
    static constexpr int MissionsBeforeAsking = 3;

    engine::Ref<engine::SceneObject> Screen;

    static void Describe(engine::TypeBuilder<RateScreen>& type);

    void Rate();
    void NotNow();
    void Close();
    bool CloseOnBack() override;

    /// A hook for a rate button elsewhere; nothing shows one.
    void ShowRateButton() {}

protected:
    void OnWake() override;
    void OnFrame() override;
};
