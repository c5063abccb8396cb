/*
 * Loads the scenes for driving and combat tests and puts the account's vehicle on the land through
 * a PlayerSpawner. Spawn builds on PlaceSpawner, which in turn asks GroundAt for the height.
 */
#include "combat/Battlefield.h"

#include "combat/vehicles/PlayerSpawner.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

/// A vehicle is put down this far above the land, and drops onto it.
constexpr float Clearance = 0.2f;

}

void Battlefield::SetUp() {
    WorldTest::SetUp();
    LoadScene("Level_Scene");
    LoadScene("Essentials");
}

float Battlefield::GroundAt(float x, float z) {
    // Looks from 200 down to -200 on the layer "Ground" only, so vehicles and buildings do not
    // raise the answer.
    const auto ground =
        GetWorld().Get<Physics>().CastRay({{x, 200, z}, {0, -1, 0}}, 400, GetWorld().GetLayers().Mask({"Ground"}));
    EXPECT_TRUE(ground) << x << ", " << z;
    return ground ? ground->point.y : 0;
}

PlayerSpawner& Battlefield::PlaceSpawner(float x, float z, float yaw) {
    // The counter goes up first, giving the names Start1, Start2 and so on.
    PlayerSpawner& spawner = Build<PlayerSpawner>(
        fmt::format("{{name: Start{}, from: Player/Spawner, position: [{}, {}, {}], rotation: {}}}", ++spawners, x,
                    GroundAt(x, z) + Clearance, z, yaw));
    RunSeconds(0.5);
    return spawner;
}

SceneObject& Battlefield::Spawn(float x, float z, float yaw) {
    return *PlaceSpawner(x, z, yaw).Spawned();
}
