/*
 * Fills a new world in a single pass: InstallEngine adds the screen, then hands the same world to
 * one module installer after another. The world is all that each installer is given, so the order
 * of the calls decides what it already holds when the next one runs.
 */
#include "engine/Engine.h"

#include "engine/animation/AnimationModule.h"
#include "engine/audio/AudioModule.h"
#include "engine/behavior/BehaviorModule.h"
#include "engine/input/InputModule.h"
#include "engine/navigation/NavigationModule.h"
#include "engine/net/NetModule.h"
#include "engine/particles/ParticlesModule.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/platform/PlatformModule.h"
#include "engine/platform/Screen.h"
#include "engine/pool/PoolModule.h"
#include "engine/render/RenderModule.h"
#include "engine/scene/World.h"
#include "engine/storage/StorageModule.h"
#include "engine/terrain/TerrainModule.h"
#include "engine/tween/TweenModule.h"
#include "engine/ui/UiModule.h"

namespace engine {

void InstallEngine(World& world) {
    // The size comes from the world's environment, and the screen is there before the first
    // installer runs.
    world.Add<Screen>(world.GetEnvironment().screenSize);
    InstallStorage(world);
    InstallNet(world);
    InstallPlatform(world);
    InstallTweens(world);
    InstallAudio(world);
    InstallPools(world);
    InstallInput(world);
    InstallRender(world);
    InstallUi(world);
    InstallTerrain(world);
    InstallAnimation(world);
    InstallParticles(world);
    InstallPhysics(world);
    InstallNavigation(world);
    InstallBehavior(world);
}

}
