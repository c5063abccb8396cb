#pragma once

namespace engine {
class TypeRegistry;
}

/// Lets content name the types of missions, the endless mode and the HUD.
void RegisterMissionTypes(engine::TypeRegistry& types);
