#pragma once

namespace engine {
class TypeRegistry;
}

/// Lets content name the types of the account, menus and scene flow.
void RegisterFlowTypes(engine::TypeRegistry& types);
