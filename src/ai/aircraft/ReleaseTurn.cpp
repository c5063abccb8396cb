/*
 * Tells the owner's AirCraftController to stop banking, and succeeds at once even without one.
 */
#include "ai/aircraft/ReleaseTurn.h"

#include "ai/aircraft/AirCraftController.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

TaskStatus ReleaseTurn::OnTick() {
    if (const Ref<AirCraftController> aircraft = GetOwner().Find<AirCraftController>())
        aircraft->HeadForward();
    return TaskStatus::Success;
}
