/*
 * Gives a world three systems, each of which keeps a reference to it.
 */
#include "engine/platform/PlatformModule.h"

#include "engine/platform/Device.h"
#include "engine/platform/Host.h"
#include "engine/platform/Social.h"
#include "engine/scene/World.h"

namespace engine {

void InstallPlatform(World& world) {
    world.Add<Host>(world);
    world.Add<Device>(world);
    world.Add<Social>(world);
}

}
