#pragma once

namespace engine {
class TypeRegistry;
}

/// Lets content name the types of the core services.
void RegisterCoreTypes(engine::TypeRegistry& types);
