/*
 * Stores a described value as a compact byte string and restores it. WriteBinary puts the type's
 * name first and lets Writer walk the type description; ReadBinary walks the same description with
 * Reader, so the two Value methods must keep the same branches in the same order. Reader eats its
 * view from the front and stops with a RecordError at the first mismatch.
 */
#include "engine/storage/Records.h"

#include <cstring>

namespace engine {

namespace {

using Kind = ValueType::Kind;
using Count = std::uint32_t;

/// The bytes of an int, a float and so on; 0 for a kind that is stored in another way.
size_t RawSize(Kind kind) {
    switch (kind) {
    case Kind::Int:
    case Kind::Float: return sizeof(std::int32_t);
    case Kind::Long:
    case Kind::Double: return sizeof(std::int64_t);
    default: return 0;
    }
}

class Writer {
public:
    std::string bytes;

    // Four bytes in the machine's own byte order. The text "ab" thus takes six bytes: the count 2,
    // then the two letters.
    void Number(size_t number) {
        const auto count = static_cast<Count>(number);
        bytes.append(reinterpret_cast<const char*>(&count), sizeof(count));
    }

    void Text(std::string_view text) {
        Number(text.size());
        bytes += text;
    }

    void Value(const ValueType& type, const void* value) {
        if (const size_t size = RawSize(type.kind)) {
            bytes.append(static_cast<const char*>(value), size);
        } else if (type.IsScalar()) {
            Text(type.Format(value));
        } else if (type.kind == Kind::Record) {
            for (const FieldInfo& field : type.record().fields) {
                // The name is written even when the value is left out, so that the reader can
                // compare the whole list of fields and refuse a record whose fields were renamed,
                // added or moved.
                Text(field.name);
                if (IsRecordable(*field.type))
                    Value(*field.type, field.In(value));
            }
        } else {
            // Lists and optionals share this form; an optional has a count of 0 or 1.
            Number(type.size(value));
            for (size_t index = 0; index < type.size(value); ++index)
                Value(type.element(), ItemOf(type, value, index));
        }
    }
};

class Reader {
public:
    std::string_view rest;

    std::string_view Take(size_t size) {
        Require(size <= rest.size());
        // The exchange stores the remainder and gives the old view, which is then cut. With
        // "abcdef" left and a size of 2, it returns "ab" and leaves "cdef".
        return std::exchange(rest, rest.substr(size)).substr(0, size);
    }

    /// Counts and lengths, none of which can be more than the bytes that are left.
    size_t Number() {
        Count count = 0;
        std::memcpy(&count, Take(sizeof(count)).data(), sizeof(count));
        // A damaged count of 1000 with 20 bytes left fails here, before a list starts to grow.
        Require(count <= rest.size());
        return count;
    }

    std::string_view Text() { return Take(Number()); }

    void Value(const ValueType& type, void* value) {
        if (const size_t size = RawSize(type.kind)) {
            std::memcpy(value, Take(size).data(), size);
        } else if (type.IsScalar()) {
            Require(type.Parse(value, Text()));
        } else if (type.kind == Kind::Record) {
            for (const FieldInfo& field : type.record().fields) {
                Require(Text() == field.name);
                if (IsRecordable(*field.type))
                    Value(*field.type, field.In(value));
            }
        } else {
            // Emptied first, because AppendItem adds behind whatever is there.
            type.resize(value, 0);
            for (size_t left = Number(); left > 0; --left)
                Value(type.element(), AppendItem(type, value));
        }
    }

    static void Require(bool holds) {
        if (!holds)
            throw RecordError("the bytes are damaged, or hold another kind of record");
    }
};

}

std::string WriteBinary(const ValueType& type, const void* value) {
    Writer writer;
    writer.Text(type.Name());
    writer.Value(type, value);
    // A member is not moved out by a plain return, so the move saves copying all the bytes.
    return std::move(writer.bytes);
}

void ReadBinary(const ValueType& type, void* value, std::string_view bytes) {
    Reader reader{bytes};
    Reader::Require(reader.Text() == type.Name());
    reader.Value(type, value);
    // Leftover bytes count as damage too: the input must hold exactly one value.
    Reader::Require(reader.rest.empty());
}

}
