#include "core/CoreTypes.h"

#include "engine/content/TypeRegistry.h"

void RegisterCoreTypes(engine::TypeRegistry& /*types*/) {}
