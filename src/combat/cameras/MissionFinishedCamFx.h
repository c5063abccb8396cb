#pragma once

#include "engine/scene/Component.h"

/// Pulls the battle camera far back and high up when a mission ends, to show the field.
class MissionFinishedCamFx : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<MissionFinishedCamFx>& type);

    void PullBack();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};
