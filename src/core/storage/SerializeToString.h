#pragma once

#include "engine/content/TypeBuilder.h"
#include "engine/storage/Records.h"

/// The text forms in which described records, and lists of them, are saved.
class SerializeToString {
public:
    SerializeToString() = delete;

    /// Empty on a failure.
    template <class T>
    static std::string XmlSerializeToString(const T& objectInstance) {
        return XmlSerializeToString(engine::ValueTypeOf<T>(), &objectInstance);
    }

    /// Nothing on a failure, and for the empty text.
    template <class T>
    static std::optional<T> XmlDeserializeFromString(std::string_view objectData) {
        T record{};
        return XmlDeserializeFromString(objectData, engine::ValueTypeOf<T>(), &record)
                   ? std::optional(std::move(record))
                   : std::nullopt;
    }

    template <class T>
    static std::string JsonSerializeToString(const T& objectInstance) {
        return engine::WriteJson(engine::ValueTypeOf<T>(), &objectInstance);
    }

    /// Nothing for the empty text. Throws an engine::RecordError for any other that is no T.
    template <class T>
    static std::optional<T> JsonDeserializeFromString(std::string_view objectData) {
        if (objectData.empty())
            return std::nullopt;
        T record{};
        engine::ReadJson(engine::ValueTypeOf<T>(), &record, objectData);
        return record;
    }

    static std::string XmlSerializeToString(const engine::ValueType& type, const void* objectInstance);
    static bool XmlDeserializeFromString(std::string_view objectData, const engine::ValueType& type, void* record);
};
