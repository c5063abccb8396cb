#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <typeinfo>
#include <vector>

namespace engine {

class Object;
struct TypeInfo;

/// Names an object without owning it, and stops naming it when it is gone. Ref<T> is the typed form.
class Handle {
public:
    Object* Resolve() const { return slots[slot].generation == generation ? slots[slot].object : nullptr; }

    /// Unique for the run; 0 for a handle that was never set.
    std::uint64_t Id() const { return std::uint64_t{generation} << 32 | slot; }

private:
    friend class Object;

    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 0;
        std::uint32_t nextFree = 0;
    };

    static Handle Acquire(Object& object);
    void Release();

    static Slot unusedSlot;
    static Slot* slots;

    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};

/// Anything that a weak Ref can point at or that can listen to an Event. Main thread only.
class Object {
public:
    Object() : handle(Handle::Acquire(*this)) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { handle.Release(); }

    Handle GetHandle() const { return handle; }

    /// The description of this object's type; null unless the object was made through it.
    const TypeInfo* GetTypeInfo() const { return typeInfo; }

    /// Says which object this is in a log line.
    virtual std::string LogName() const;

private:
    friend struct TypeInfo;

    Handle handle;
    const TypeInfo* typeInfo = nullptr;
};

/// The name of a C++ type without its namespaces.
std::string SimpleTypeName(const std::type_info& type);

[[noreturn]] void ThrowAbsent(const std::type_info& type);

void LogFailure(const Object* culprit, const std::exception& failure);

/// Runs a call into game code. A failure is logged against the culprit and ends only that call.
template <class Call>
void Guarded(const Object* culprit, Call&& call) {
    try {
        call();
    } catch (const std::exception& failure) {
        LogFailure(culprit, failure);
    }
}

}
