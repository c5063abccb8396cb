#include "ai/AiTypes.h"

#include "engine/content/TypeRegistry.h"

void RegisterAiTypes(engine::TypeRegistry& /*types*/) {}
