#pragma once

namespace engine {
class TypeRegistry;
}

/// Lets content name the types of the garage, rewards and shop.
void RegisterMetaTypes(engine::TypeRegistry& types);
