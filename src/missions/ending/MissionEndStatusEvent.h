/*
 * Holds three wired events and the private handlers that raise them one for one, driven by
 * subscriptions that last from OnEnabled to OnDisabled.
 */
#pragma once

#include "engine/content/WiredEvent.h"
#include "engine/scene/Component.h"

/// Lets content react to a mission won, lost or aborted.
class MissionEndStatusEvent : public engine::Component {
public:
    engine::WiredEvent<> OnVictory;
    engine::WiredEvent<> OnDefeat;
    engine::WiredEvent<> OnAbort;

    static void Describe(engine::TypeBuilder<MissionEndStatusEvent>& type);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Victory() { OnVictory.Raise(); }
    void Defeat() { OnDefeat.Raise(); }
    void Abort() { OnAbort.Raise(); }
};
