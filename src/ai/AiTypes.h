#pragma once

namespace engine {
class TypeRegistry;
}

/// Lets content name the types of the battle AI.
void RegisterAiTypes(engine::TypeRegistry& types);
