/*
 * Maps names to type descriptions that it does not own, so these must outlive it.
 */
#include "engine/content/TypeRegistry.h"

#include <stdexcept>

namespace engine {

void TypeRegistry::Add(const TypeInfo& type) {
    // An existing entry stays, so adding the same description again does nothing.
    if (types.emplace(type.name, &type).first->second != &type)
        throw std::logic_error("two types are registered as " + type.name);
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    const auto found = types.find(name);
    return found != types.end() ? found->second : nullptr;
}

}
