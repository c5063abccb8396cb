/*
 * Makes Preferences a system of the world, where Preferences::Current finds it.
 */
#include "engine/storage/StorageModule.h"

#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"

namespace engine {

void InstallStorage(World& world) {
    world.Add<Preferences>(world.GetEnvironment().dataFolder);
}

}
