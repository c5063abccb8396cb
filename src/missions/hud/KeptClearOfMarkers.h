#pragma once

#include "engine/scene/Component.h"

namespace Taldorin::Hud {

/// Keeps the battle's markers, while they stand at the screen's edge, off whatever its object shows, for a part of
/// the screen that another scene than the HUD's brings, such as a lesson's card. It asks while it is enabled.
class KeptClearOfMarkers : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<KeptClearOfMarkers>& type);

protected:
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnDisabled() override;

private:
    void Ask();
};

}
