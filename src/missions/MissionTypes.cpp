#include "missions/MissionTypes.h"

#include "engine/content/TypeRegistry.h"

void RegisterMissionTypes(engine::TypeRegistry& /*types*/) {}
