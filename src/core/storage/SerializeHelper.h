#pragma once

#include "engine/content/TypeBuilder.h"
#include "engine/storage/Records.h"

/// The binary form of described records.
class SerializeHelper {
public:
    SerializeHelper() = delete;

    template <class T>
    static std::string ObjectToByteArray(const T& record) {
        return engine::WriteBinary(engine::ValueTypeOf<T>(), &record);
    }

    /// Nothing when the bytes are damaged or hold no T.
    template <class T>
    static std::optional<T> ByteArrayToObject(std::string_view arrBytes) {
        try {
            T record{};
            engine::ReadBinary(engine::ValueTypeOf<T>(), &record, arrBytes);
            return record;
        } catch (const engine::RecordError&) {
            return std::nullopt;
        }
    }
};

/// The base of a record T that can copy whatever it saves.
template <class T>
struct CloneBaseObject {
    T Clone() const {
        return SerializeHelper::ByteArrayToObject<T>(SerializeHelper::ObjectToByteArray(static_cast<const T&>(*this)))
            .value();
    }
};
