/*
 * Hands the type registry the classes for cameras, damage, demo movement, effects, input, vehicles
 * and weapons. InstallGame calls it once per world, after the core and flow types and before those
 * of AI, missions, meta and services. A new class needs its header above and an entry below;
 * without the entry the program still compiles, but content cannot name the class.
 */
#include "combat/CombatTypes.h"

#include "combat/cameras/CameraFx.h"
#include "combat/cameras/CameraTouchPanel.h"
#include "combat/cameras/CameraZoom.h"
#include "combat/cameras/GameCamera.h"
#include "combat/cameras/MissionFinishedCamFx.h"
#include "combat/cameras/RCCCamera.h"
#include "combat/cameras/SeeThrough.h"
#include "combat/cameras/ShopCamera.h"
#include "combat/damage/AllyHealth.h"
#include "combat/damage/AutoDestroy.h"
#include "combat/damage/Death.h"
#include "combat/damage/DestroyFxHealth.h"
#include "combat/damage/DestructiblePropHealth.h"
#include "combat/damage/EnemyHealth.h"
#include "combat/damage/GroundDeath.h"
#include "combat/damage/Health.h"
#include "combat/damage/PlayDeathFX.h"
#include "combat/damage/ShipDeath.h"
#include "combat/damage/ShipSinkEffect.h"
#include "combat/damage/TankDeath.h"
#include "combat/damage/TimedDestroyer.h"
#include "combat/demo/MoveGun.h"
#include "combat/demo/MoveTank.h"
#include "combat/demo/MoveTrack.h"
#include "combat/demo/MoveTurret.h"
#include "combat/effects/Ball.h"
#include "combat/effects/BlingShaderAnim.h"
#include "combat/effects/CameraFacingBillboard.h"
#include "combat/effects/CarEffects.h"
#include "combat/effects/Effect.h"
#include "combat/effects/EffectHandler.h"
#include "combat/effects/FXShipSpeed.h"
#include "combat/effects/FadeInFadeOutImage.h"
#include "combat/effects/LookRotation.h"
#include "combat/effects/ObjectRotator.h"
#include "combat/effects/PoolableEffect.h"
#include "combat/effects/PoolableEffectHandler.h"
#include "combat/effects/Rotate.h"
#include "combat/effects/ScaleInScaleOutObject.h"
#include "combat/effects/TextShakeEffect.h"
#include "combat/effects/WaterFallowSmooth.h"
#include "combat/effects/WaterLichtSource.h"
#include "combat/effects/WaveFx.h"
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
#include "combat/weapons/AirstrikeSpawner.h"
#include "combat/weapons/BombDrop.h"
#include "combat/weapons/EnemyDetection.h"
#include "combat/weapons/Fireable.h"
#include "combat/weapons/FlamethrowerCollision.h"
#include "combat/weapons/FlamethrowerFire.h"
#include "combat/weapons/Gun.h"
#include "combat/weapons/HomingMissileDrop.h"
#include "combat/weapons/InstantKillTrigger.h"
#include "combat/weapons/MoveInDirection.h"
#include "combat/weapons/Pickup.h"
#include "combat/weapons/PickupManager.h"
#include "combat/weapons/PlayerFireable.h"
#include "combat/weapons/PlayerTurretAI.h"
#include "combat/weapons/SpecialFireable.h"
#include "combat/weapons/SubmarineFire.h"
#include "combat/weapons/TurretController.h"
#include "combat/weapons/shells/HitEffect.h"
#include "combat/weapons/shells/HomingAirstrike.h"
#include "combat/weapons/shells/HomingProjectile.h"
#include "combat/weapons/shells/MachineGunBullet.h"
#include "combat/weapons/shells/MachineGunFire.h"
#include "combat/weapons/shells/PathShell.h"
#include "combat/weapons/shells/StraightShell.h"
#include "combat/weapons/shells/TrajectoryShell.h"
#include "combat/weapons/shells/TurretGrenade.h"
#include "combat/weapons/shells/TurretGrenadeCluster.h"
#include "combat/weapons/shells/TurretRocket.h"
#include "engine/content/TypeRegistry.h"

using namespace Taldorin::Effects;

void RegisterCombatTypes(engine::TypeRegistry& types) {
    // CameraFx::ShakeSettings has a Describe of its own but no entry here: it is a plain struct
    // used for two of CameraFx's fields, not a component.
    types.Add<CameraFx>();
    types.Add<CameraTouchPanel>();
    types.Add<CameraZoom>();
    types.Add<GameCamera>();
    types.Add<MissionFinishedCamFx>();
    types.Add<RCCCamera>();
    types.Add<SeeThrough>();
    // Works as a pair with CameraTouchPanel, which holds a reference to a ShopCamera and writes
    // itself into that camera's TouchPanel when enabled.
    types.Add<ShopCamera>();
    // GroundEnemy looks this type up on its own object to scale it, and IsShipVisibleListener
    // looks it up on the root to learn of a death. The more specific health types are listed
    // further down.
    types.Add<Health>();
    types.Add<MoveGun>();
    types.Add<MoveTank>();
    types.Add<MoveTrack>();
    types.Add<MoveTurret>();
    types.Add<CustomJoystick>();
    types.Add<InputManager>();
    types.Add<InputToggles>();
    // A separate type from CameraTouchPanel, with a separate entry.
    types.Add<TouchPanel>();
    types.Add<BoundsBox>();
    // GroundEnemy names this type as its base in its own Describe. It is registered from the AI
    // side, which InstallGame runs after this function, so the base is known first.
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
    // GroundEnemy hands out its GroundFireable as a Fireable. That class comes from the AI folder
    // and so has no entry in this list.
    types.Add<Fireable>();
    types.Add<Gun>();
    types.Add<PlayerFireable>();
    types.Add<TurretController>();
    // Add also takes several types in one call, so from here on related classes share a line.
    types.Add<SpecialFireable, SubmarineFire, EnemyDetection>();
    types.Add<PlayerTurretAI, AirstrikeSpawner, BombDrop, HomingMissileDrop, MoveInDirection>();
    types.Add<InstantKillTrigger, FlamethrowerFire, FlamethrowerCollision, Pickup, PickupManager>();
    // Projectile has no header of its own name above; its declaration arrives through one of the
    // shell headers. The same holds for HomingShell on the next line, so take care when removing
    // an include that looks unneeded.
    types.Add<Projectile, StraightShell, PathShell, TrajectoryShell, MachineGunBullet, HitEffect>();
    types.Add<HomingShell, HomingProjectile, HomingAirstrike, TurretRocket>();
    types.Add<MachineGunFire, TurretGrenade, TurretGrenadeCluster>();
    types.Add<DestructiblePropHealth, DestroyFxHealth, EnemyHealth, AllyHealth>();
    // The short Impl names rely on the using directive above this function.
    types.Add<Impl::Effect, Impl::PoolableEffect, Impl::EffectHandler, Impl::PoolableEffectHandler>();
    // WaveFx is in Taldorin::ShaderFx, which that directive does not open, so it is spelled out in
    // full. EffectHandlerCollection and EffectsHandler come in through the other effect headers.
    types.Add<Impl::EffectHandlerCollection, Impl::EffectsHandler, Impl::CarEffects, Taldorin::ShaderFx::WaveFx>();
    types.Add<FadeInFadeOutImage, ScaleInScaleOutObject, TextShakeEffect, BlingShaderAnim, WaterFallowSmooth>();
    types.Add<WaterLichtSource, Rotate, ObjectRotator, LookRotation, CameraFacingBillboard, Ball>();
    types.Add<FXShipSpeed, ShipDeath>();
    types.Add<Death, GroundDeath, TankDeath, ShipSinkEffect, PlayDeathFX, AutoDestroy, TimedDestroyer>();
}
