#pragma once

#include "engine/content/TypeBuilder.h"

#include <map>

namespace engine {

/// The object types that content may name: components, assets and behaviour tasks.
class TypeRegistry {
public:
    template <class... Types>
    void Add() {
        (Add(TypeOf<Types>()), ...);
    }

    /// Throws when another type has the same name; TypeBuilder::Name tells them apart.
    void Add(const TypeInfo& type);

    const TypeInfo* Find(std::string_view name) const;

private:
    std::map<std::string, const TypeInfo*, std::less<>> types;
};

}
