#pragma once

#include "engine/scene/Component.h"

/// The revive dialog offered at the player's first destruction in an endless run: accepting repairs the vehicle and
/// restarts the wave, declining destroys it and ends the run.
class EmergencyRepair : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<EmergencyRepair>& type);

    void WatchAd();
    void Close();
};
