#pragma once

#include "engine/scene/Component.h"

/// Placed on a pause panel: time stands still while the panel shows, and its button answers only after two seconds
/// of real time, so that nobody taps through it by accident.
class HX_PausePanelController : public engine::Component {
public:
    static constexpr const char* PanelName = "HX_PausePanel";
    static constexpr float ButtonDelay = 2;

    static void Describe(engine::TypeBuilder<HX_PausePanelController>& type);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    engine::Routine ButtonCanClick(float seconds);
    void SetButtonEnabled(bool enabled);

    float timeScaleToRestore = 1;
};
