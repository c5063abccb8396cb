#pragma once

namespace engine {
class TypeRegistry;
}

/// The gem mine's page, its reward track and the treasures beside it.
void RegisterGemMineTypes(engine::TypeRegistry& types);
