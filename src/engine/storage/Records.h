#pragma once

#include "engine/content/TypeInfo.h"

#include <stdexcept>

// Described values as XML, JSON and bytes. A value is a scalar, a record, or a list or optional of those; fields
// that refer to objects are left out. A reader throws a RecordError for bad input, and may have changed the value by
// then. Fields that the input lacks keep their values.
namespace engine {

class RecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The root element and each item of a list are named after their type, and each field's element after the field.
/// Enums are written by name. The reader ignores the declaration, attributes and unknown elements.
std::string WriteXml(const ValueType& type, const void* value);
void ReadXml(const ValueType& type, void* value, std::string_view text);

/// Enums are written as numbers.
std::string WriteJson(const ValueType& type, const void* value);
void ReadJson(const ValueType& type, void* value, std::string_view text);

/// Exact, but only for this program: the reader refuses bytes written for another type or other fields.
std::string WriteBinary(const ValueType& type, const void* value);
void ReadBinary(const ValueType& type, void* value, std::string_view bytes);

/// False for what a record leaves out.
inline bool IsRecordable(const ValueType& type) {
    return type.element ? IsRecordable(type.element()) : type.IsScalar() || type.record;
}

inline const void* ItemOf(const ValueType& type, const void* list, size_t index) {
    return type.at(const_cast<void*>(list), index);
}

/// Adds a default item to a list, and gives it.
inline void* AppendItem(const ValueType& type, void* list) {
    const size_t index = type.size(list);
    type.resize(list, index + 1);
    return type.at(list, index);
}

}
