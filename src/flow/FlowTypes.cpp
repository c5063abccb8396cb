#include "flow/FlowTypes.h"

#include "engine/content/TypeRegistry.h"
#include "flow/visuals/Bouncing.h"

void RegisterFlowTypes(engine::TypeRegistry& types) {
    types.Add<Bouncing>();
}
