/*
 * Starts the pull-up on the owner's AirCraftController and succeeds without waiting for it to end.
 */
#include "ai/aircraft/TurnUp.h"

#include "ai/aircraft/AirCraftController.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

TaskStatus TurnUp::OnTick() {
    if (const Ref<AirCraftController> aircraft = GetOwner().Find<AirCraftController>())
        aircraft->HeadUp();
    return TaskStatus::Success;
}
