#pragma once

#include "engine/content/WiredEvent.h"
#include "engine/scene/Component.h"

/// Lets content react to the beginning of a mission.
class MissionStatusEvent : public engine::Component {
public:
    engine::WiredEvent<> OnStart;

    static void Describe(engine::TypeBuilder<MissionStatusEvent>& type);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void MissionEvents_OnMissionBegin() { OnStart.Raise(); }
};
