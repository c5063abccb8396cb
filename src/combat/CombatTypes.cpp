#include "combat/CombatTypes.h"

#include "combat/cameras/CameraFx.h"
#include "combat/cameras/CameraTouchPanel.h"
#include "combat/cameras/CameraZoom.h"
#include "combat/cameras/GameCamera.h"
#include "combat/cameras/MissionFinishedCamFx.h"
#include "combat/cameras/RCCCamera.h"
#include "combat/cameras/ShopCamera.h"
#include "combat/damage/Health.h"
#include "combat/demo/MoveGun.h"
#include "combat/demo/MoveTank.h"
#include "combat/demo/MoveTrack.h"
#include "combat/demo/MoveTurret.h"
#include "combat/input/CustomJoystick.h"
#include "combat/input/InputManager.h"
#include "combat/input/InputToggles.h"
#include "combat/input/TouchPanel.h"
#include "combat/vehicles/BoundsBox.h"
#include "combat/vehicles/CharacterShip.h"
#include "combat/vehicles/Enemy.h"
#include "combat/vehicles/Flag.h"
#include "combat/vehicles/FlagDirection.h"
#include "combat/vehicles/FlagSpawner.h"
#include "combat/vehicles/MechAnimtion.h"
#include "combat/vehicles/MechAudio.h"
#include "combat/vehicles/MechPlayer.h"
#include "combat/vehicles/MechPlayerInput.h"
#include "combat/vehicles/Player.h"
#include "combat/vehicles/PlayerShip.h"
#include "combat/vehicles/PlayerSpawner.h"
#include "combat/vehicles/SetVehicleStats.h"
#include "combat/vehicles/Ship.h"
#include "combat/vehicles/ShipInfo.h"
#include "combat/vehicles/TrackMovement.h"
#include "combat/vehicles/TrackMovementMech.h"
#include "combat/vehicles/VariableMaterials.h"
#include "combat/vehicles/VehicleAIController.h"
#include "combat/vehicles/VehicleAudioMech.h"
#include "combat/vehicles/VehicleSelfRighting.h"
#include "combat/vehicles/VehicleTouchInput.h"
#include "combat/weapons/Fireable.h"
#include "combat/weapons/Gun.h"
#include "combat/weapons/PlayerFireable.h"
#include "combat/weapons/TurretController.h"
#include "engine/content/TypeRegistry.h"

void RegisterCombatTypes(engine::TypeRegistry& types) {
    types.Add<CameraFx>();
    types.Add<CameraTouchPanel>();
    types.Add<CameraZoom>();
    types.Add<GameCamera>();
    types.Add<MissionFinishedCamFx>();
    types.Add<RCCCamera>();
    types.Add<ShopCamera>();
    types.Add<Health>();
    types.Add<MoveGun>();
    types.Add<MoveTank>();
    types.Add<MoveTrack>();
    types.Add<MoveTurret>();
    types.Add<CustomJoystick>();
    types.Add<InputManager>();
    types.Add<InputToggles>();
    types.Add<TouchPanel>();
    types.Add<BoundsBox>();
    types.Add<CharacterShip>();
    types.Add<Enemy>();
    types.Add<Flag>();
    types.Add<FlagDirection>();
    types.Add<FlagSpawner>();
    types.Add<MechAnimtion>();
    types.Add<MechAudio>();
    types.Add<MechPlayer>();
    types.Add<MechPlayerInput>();
    types.Add<Player>();
    types.Add<PlayerShip>();
    types.Add<PlayerSpawner>();
    types.Add<SetVehicleStats>();
    types.Add<Ship>();
    types.Add<ShipInfo>();
    types.Add<TrackMovement>();
    types.Add<TrackMovementMech>();
    types.Add<VariableMaterials>();
    types.Add<VehicleAIController>();
    types.Add<VehicleAudioMech>();
    types.Add<VehicleSelfRighting>();
    types.Add<VehicleTouchInput>();
    types.Add<Fireable>();
    types.Add<Gun>();
    types.Add<PlayerFireable>();
    types.Add<TurretController>();
}
