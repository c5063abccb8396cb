/*
 * Puts the player's vehicle at the spawn point when the component wakes. The account's current
 * vehicle decides which template is used, so an override has to reach the account before the
 * template is chosen. The new vehicle starts as a child of the spawner, may get a turret, is
 * announced as the player and is then detached.
 */
#include "combat/vehicles/PlayerSpawner.h"

#include "core/data/Database.h"
#include "core/events/EventManager.h"
#include "engine/base/Enum.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "flow/account/Account.h"

using namespace engine;

namespace {

/// A turret placed on the vehicle stands this far above the spawn point.
constexpr float TurretHeight = 2.5f;

}

void PlayerSpawner::Describe(TypeBuilder<PlayerSpawner>& type) {
    type.Field("PlayerPrefab", &PlayerSpawner::PlayerPrefab);
    type.Field("MechPrefab", &PlayerSpawner::MechPrefab);
    type.Field("TurretPrefab", &PlayerSpawner::TurretPrefab);
    type.Field("useShipOverride", &PlayerSpawner::useShipOverride);
    type.Field("OverrideVehicle", &PlayerSpawner::OverrideVehicle);
}

const Ref<SceneObject>& PlayerSpawner::TemplateForAccount() const {
    if (!MechPrefab)
        return PlayerPrefab;
    // Walking vehicles are named so; they need legs rather than wheels.
    const Found<Database::Tank> tank = Database::Instance().GetTank(Account::Instance().CurrentShipIndex());
    // The match is case-sensitive and may stand anywhere in the ID. An index without a tank falls
    // back to the player template.
    return tank && tank->ID.find("Mech") != std::string::npos ? MechPrefab : PlayerPrefab;
}

void PlayerSpawner::OnWake() {
    // This changes the account itself, so later readers of the current index get the override too.
    if (useShipOverride)
        Account::Instance().SetCurrentShipIndex(static_cast<int>(OverrideVehicle));
    playerSpawned = true;
    const Ref<SceneObject>& prefab = TemplateForAccount();
    if (!prefab) {
        LogError("{} has no player template", GetOwner().Path());
        return;
    }
    Transform& here = GetTransform();
    SceneObject& player = GetWorld().Spawn(*prefab, here.Position(), here.Rotation(), here);
    // The turret is parented to the vehicle and so moves with it.
    if (TurretPrefab) {
        SceneObject& turret = GetWorld().Spawn(*TurretPrefab, here.Position() + Vec3(0, TurretHeight, 0),
                                               here.Rotation(), player.GetTransform());
        turret.SetActive(true);
    }
    EventManager::RegisterPlayer(player.GetTransform());
    // Once detached, the vehicle no longer follows the spawner's transform or shares its lifetime.
    player.SetParent(nullptr);
    spawned = player;
}
