/*
 * Turns exceptions from the engine's XML reader and writer into plain results: empty text or
 * false.
 */
#include "core/storage/SerializeToString.h"

using namespace engine;

std::string SerializeToString::XmlSerializeToString(const ValueType& type, const void* objectInstance) {
    try {
        return WriteXml(type, objectInstance);
    } catch (const std::exception&) {
        return {};
    }
}

// After false the record's contents are not to be used; the template form drops it.
bool SerializeToString::XmlDeserializeFromString(std::string_view objectData, const ValueType& type, void* record) {
    try {
        ReadXml(type, record, objectData);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}
