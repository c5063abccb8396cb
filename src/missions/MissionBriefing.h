#pragma once

#include "engine/scene/Component.h"

/// The briefing panel of a mission. The scene loader tells it, before a battle's scenes load, which mission it
/// briefs and whether it leads back to the menu.
class MissionBriefing : public engine::Component {
public:
    static inline bool loadToMenu = false;
    static inline int staticCurrentMission = 0;
};
