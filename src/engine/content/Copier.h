#pragma once

#include "engine/content/TypeInfo.h"

#include <unordered_map>

namespace engine {

/// Copies the described fields of a group of objects. References within the group lead to the copies; all others
/// stay as they are.
class Copier {
public:
    /// Both are of the same type and were made through its description.
    void Pair(const Object& original, Object& copy);

    /// Fills every copy from its original.
    void CopyFields() const;

private:
    void CopyValue(const ValueType& type, void* to, const void* from) const;
    void CopyWiring(Wiring& to, const Wiring& from) const;
    Object* Counterpart(Object* original) const;

    std::unordered_map<const Object*, Object*> copies;
};

}
