#pragma once

namespace engine {
class TypeRegistry;
}

/// Lets content name the types of vehicles and combat.
void RegisterCombatTypes(engine::TypeRegistry& types);
