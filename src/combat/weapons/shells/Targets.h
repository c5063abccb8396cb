#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {
class World;
}

/// How shells and powers that choose their own targets tell a living foe: an enemy vehicle, on the layer that the
/// player's fire meets, whose Health lives; never an ally, a prop or the player.
namespace Targets {

/// Whether the root is a vehicle of the other side.
bool IsFoe(const engine::SceneObject& root);

/// True without a transform, or when the Health on it or its nearest ancestor is missing or not alive.
bool IsDead(engine::Ref<engine::Transform> target);

/// The first living foe in the scenes other than the one given; none when there is none.
engine::Ref<engine::Transform> FirstLivingEnemy(const engine::World& world, engine::Ref<engine::Transform> except);

}
