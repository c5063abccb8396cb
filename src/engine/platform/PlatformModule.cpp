#include "engine/platform/PlatformModule.h"

#include "engine/platform/Host.h"
#include "engine/scene/World.h"

namespace engine {

void InstallPlatform(World& world) {
    world.Add<Host>(world);
}

}
