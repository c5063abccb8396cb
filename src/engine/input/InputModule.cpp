/*
 * Adds the input system to a world.
 */
#include "engine/input/InputModule.h"

#include "engine/input/Input.h"
#include "engine/scene/World.h"

namespace engine {

void InstallInput(World& world) {
    world.Add<Input>();
}

}
