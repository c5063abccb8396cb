#include "meta/MetaTypes.h"

#include "engine/content/TypeRegistry.h"

void RegisterMetaTypes(engine::TypeRegistry& /*types*/) {}
