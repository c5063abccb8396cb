#include "services/ServiceTypes.h"

#include "engine/content/TypeRegistry.h"

void RegisterServiceTypes(engine::TypeRegistry& /*types*/) {}
