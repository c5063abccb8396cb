#pragma once

#include "engine/scene/Component.h"

/// The pause menu's way out of a battle: the mission is aborted, without a reward or progress, and the menu loads.
class AbortMission : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<AbortMission>& type);

    void OnAbortButton();
};
