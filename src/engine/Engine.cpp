#include "engine/Engine.h"

#include "engine/platform/PlatformModule.h"
#include "engine/platform/Screen.h"
#include "engine/scene/World.h"

namespace engine {

void InstallEngine(World& world) {
    world.Add<Screen>(world.GetEnvironment().screenSize);
    InstallPlatform(world);
}

}
