#pragma once

#include "engine/render/Roster.h"
#include "engine/scene/System.h"

namespace engine {

class Animator;
class World;

/// Advances the running animators once a frame, before the late steps.
class Animators : public System {
public:
    Roster<Animator> Running;

    void Run(Phase phase) override;
};

/// Adds animators, their graphs and their clips.
void InstallAnimation(World& world);

}
