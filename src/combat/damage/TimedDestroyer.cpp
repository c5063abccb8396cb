/*
 * Sums the frame times seen by OnFrame, so time in which that is not called does not count towards
 * Deadline.
 */
#include "combat/damage/TimedDestroyer.h"

#include "engine/scene/SceneObject.h"

using namespace engine;

void TimedDestroyer::Describe(TypeBuilder<TimedDestroyer>& type) {
    type.Field("Deadline", &TimedDestroyer::Deadline);
}

void TimedDestroyer::OnFrame() {
    counter += DeltaTime();
    if (counter > Deadline)
        GetOwner().Destroy();
}
