#include "missions/MissionTypes.h"

#include "engine/content/TypeRegistry.h"
#include "missions/Mission.h"
#include "missions/SpecialMission.h"
#include "missions/objectives/ConvoyObjective.h"
#include "missions/objectives/DefendTerritoryObjective.h"
#include "missions/objectives/EnemySpawner.h"
#include "missions/objectives/MissionDestructibles.h"
#include "missions/objectives/Spawner.h"
#include "missions/objectives/SpawnerObjective.h"
#include "missions/objectives/TriggerObject.h"

void RegisterMissionTypes(engine::TypeRegistry& types) {
    types.Add<Mission>();
    types.Add<SpecialMission>();
    types.Add<MissionDestructibles>();
    types.Add<ConvoyObjective>();
    types.Add<TriggerObject>();
    types.Add<SpawnerObjective, EnemySpawner, Spawner>();
    types.Add<DefendTerritoryObjective>();
}
