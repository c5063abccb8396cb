#pragma once

namespace engine {
class TypeRegistry;
}

/// Lets content name the types of adverts, publisher panels and social services.
void RegisterServiceTypes(engine::TypeRegistry& types);
