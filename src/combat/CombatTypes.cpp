#include "combat/CombatTypes.h"

#include "engine/content/TypeRegistry.h"

void RegisterCombatTypes(engine::TypeRegistry& /*types*/) {}
