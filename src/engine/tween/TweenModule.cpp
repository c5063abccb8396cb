/*
 * Adds the tween system to a world and registers the player and path components.
 */
#include "engine/tween/TweenModule.h"

#include "engine/scene/World.h"
#include "engine/tween/TweenPath.h"
#include "engine/tween/TweenPlayer.h"
#include "engine/tween/Tweens.h"

namespace engine {

void InstallTweens(World& world) {
    world.Add<Tweens>(world);
    world.Types().Add<TweenPlayer, TweenPath>();
}

}
