/*
 * Converts described values to JSON text and back by walking the type description. WriteJson dumps
 * the tree that ToJson builds, with members in the order of the fields, and ReadJson parses a tree
 * that FromJson lays over the existing value. Scalars other than texts and enums go through the
 * type's own Format and Parse in both directions.
 */
#include "engine/storage/Records.h"

#include <nlohmann/json.hpp>

#include <cstring>

namespace engine {

namespace {

using Json = nlohmann::ordered_json;
using Kind = ValueType::Kind;

Json ToJson(const ValueType& type, const void* value) {
    switch (type.kind) {
    case Kind::Text: return type.Format(value);
    // The enum's C++ type is unknown here, so its bytes are copied as an int; a described enum
    // must be at least that large.
    case Kind::Enum: {
        int number = 0;
        std::memcpy(&number, value, sizeof(number));
        return number;
    }
    case Kind::Optional: return type.size(value) > 0 ? ToJson(type.element(), ItemOf(type, value, 0)) : Json();
    case Kind::List: {
        Json items = Json::array();
        for (size_t index = 0; index < type.size(value); ++index)
            items.push_back(ToJson(type.element(), ItemOf(type, value, index)));
        return items;
    }
    case Kind::Record: {
        Json members = Json::object();
        for (const FieldInfo& field : type.record().fields)
            if (IsRecordable(*field.type))
                members[field.name] = ToJson(*field.type, field.In(value));
        return members;
    }
    // Parsing the formatted text makes a number of an int, 12 rather than "12". Format must give
    // valid JSON for the remaining kinds, as parse throws otherwise.
    default: return Json::parse(type.Format(value));
    }
}

bool ReadScalar(const nlohmann::json& json, const ValueType& type, void* value) {
    if (type.kind == Kind::Text)
        return json.is_string() && type.Parse(value, json.get<std::string>());
    // Parse takes an enum by name, so the number is first turned back into one.
    if (type.kind == Kind::Enum)
        return json.is_number_integer() && type.Parse(value, EnumName(type.members(), json.get<int>()));
    return json.is_primitive() && type.Parse(value, json.dump());
}

void FromJson(const nlohmann::json& json, const ValueType& type, void* value) {
    // A null acts like a missing member and changes nothing, even in an optional that is already
    // filled. As a list item it still adds a default one, since AppendItem runs before this call.
    if (json.is_null())
        return;
    if (type.kind == Kind::Record && json.is_object()) {
        for (const FieldInfo& field : type.record().fields)
            if (json.contains(field.name) && IsRecordable(*field.type))
                FromJson(json[field.name], *field.type, field.In(value));
    } else if (type.kind == Kind::List && json.is_array()) {
        type.resize(value, 0);
        for (const auto& item : json)
            FromJson(item, type.element(), AppendItem(type, value));
    } else if (type.kind == Kind::Optional) {
        // Makes room for the element, which is then read in place.
        type.resize(value, 1);
        FromJson(json, type.element(), type.at(value, 0));
    } else if (!ReadScalar(json, type, value)) {
        throw RecordError("expected a JSON value for " + type.Name());
    }
}

}

std::string WriteJson(const ValueType& type, const void* value) {
    return ToJson(type, value).dump();
}

void ReadJson(const ValueType& type, void* value, std::string_view text) {
    // With exceptions turned off, bad text gives a discarded value, so callers get a RecordError
    // instead of the library's own exception.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded())
        throw RecordError("the text is not JSON");
    FromJson(json, type, value);
}

}
