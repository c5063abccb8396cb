/*
 * Makes the classes of the battle AI known to the type registry by handing each to Add as a
 * template argument. The list mixes components, such as AirCraftController and GameManager, with
 * behaviour-tree tasks, such as Throttle and TurnToTarget. The function itself makes no instances
 * and keeps no state; what it changes is the registry it is given. Each Add has its own include
 * above, which brings in the class that it names.
 */
#include "ai/AiTypes.h"

#include "ai/aircraft/AirCraftController.h"
#include "ai/aircraft/AirCraftFire.h"
#include "ai/aircraft/ReleaseTurn.h"
#include "ai/aircraft/Throttle.h"
#include "ai/aircraft/TurnToTarget.h"
#include "ai/aircraft/TurnUp.h"
#include "ai/fire/EnemyFireGroup.h"
#include "ai/fire/EnemyFireable.h"
#include "ai/fire/GroundFireable.h"
#include "ai/registry/GameManager.h"
#include "ai/setup/BehaviorEventListener.h"
#include "ai/setup/BehaviorHelper.h"
#include "ai/setup/GetPlayerTestScript.h"
#include "ai/setup/NotifyEntityDeath.h"
#include "ai/setup/SetAI.h"
#include "ai/tasks/CircleAttack.h"
#include "ai/tasks/Convoy.h"
#include "ai/tasks/ConvoyDefence.h"
#include "ai/tasks/ConvoyDestination.h"
#include "ai/tasks/ConvoyFollow.h"
#include "ai/tasks/DidObjectMove.h"
#include "ai/tasks/FollowWhenAttacking.h"
#include "ai/tasks/FollowWithinBounds.h"
#include "ai/tasks/GotAttacked.h"
#include "ai/tasks/IsFiring.h"
#include "ai/tasks/MoveToFightPosition.h"
#include "ai/tasks/ObjectIsAlive.h"
#include "ai/tasks/SelectAttackTarget.h"
#include "ai/tasks/ShipAttack.h"
#include "ai/tasks/TankAttack.h"
#include "ai/tasks/TankCanHitTarget.h"
#include "ai/tasks/TankFire.h"
#include "ai/tasks/TankLockOnTarget.h"
#include "ai/tasks/TurretSelectTarget.h"
#include "ai/tasks/WanderArea.h"
#include "ai/tasks/WithinRange.h"
#include "ai/units/AllyConvoy.h"
#include "ai/units/AllyShip.h"
#include "ai/units/EnemyConvoy.h"
#include "ai/units/EnemyMechAI.h"
#include "ai/units/EnemyShip.h"
#include "ai/units/EnemyTankAI.h"
#include "ai/units/GroundEnemy.h"
#include "ai/visibility/IsShipVisible.h"
#include "ai/visibility/IsShipVisibleListener.h"
#include "engine/content/TypeRegistry.h"

// The list is written by hand, so a new AI class takes two edits here, its include and its Add.
// The registry belongs to the caller and is only borrowed through the reference.
void RegisterAiTypes(engine::TypeRegistry& types) {
    types.Add<AirCraftController>();
    types.Add<AirCraftFire>();
    types.Add<ReleaseTurn>();
    types.Add<Throttle>();
    types.Add<TurnToTarget>();
    types.Add<TurnUp>();
    types.Add<GameManager>();
    types.Add<BehaviorEventListener>();
    types.Add<BehaviorHelper>();
    types.Add<GetPlayerTestScript>();
    types.Add<NotifyEntityDeath>();
    types.Add<SetAI>();
    types.Add<CircleAttack>();
    types.Add<Convoy>();
    types.Add<ConvoyDefence>();
    types.Add<ConvoyDestination>();
    types.Add<ConvoyFollow>();
    types.Add<DidObjectMove>();
    types.Add<FollowWhenAttacking>();
    types.Add<FollowWithinBounds>();
    types.Add<GotAttacked>();
    types.Add<IsFiring>();
    types.Add<MoveToFightPosition>();
    types.Add<ObjectIsAlive>();
    types.Add<SelectAttackTarget>();
    types.Add<ShipAttack>();
    types.Add<TankAttack>();
    types.Add<TurretSelectTarget>();
    types.Add<WanderArea>();
    types.Add<WithinRange>();
    types.Add<AllyConvoy>();
    types.Add<AllyShip>();
    types.Add<EnemyConvoy>();
    types.Add<EnemyMechAI>();
    types.Add<EnemyShip>();
    types.Add<EnemyTankAI>();
    types.Add<IsShipVisible>();
    types.Add<IsShipVisibleListener>();
    // EnemyFireGroup comes ahead of EnemyFireable and GroundFireable, which both name it as their
    // base in Describe. It names Fireable as its own base, and that class is not added in this
    // function.
    types.Add<EnemyFireGroup>();
    types.Add<EnemyFireable>();
    types.Add<GroundFireable>();
    types.Add<TankCanHitTarget>();
    types.Add<TankFire>();
    types.Add<TankLockOnTarget>();
    types.Add<GroundEnemy>();
}
