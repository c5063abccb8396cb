/*
 * Keeps the table through which handles find living objects, and makes readable type names for log
 * lines and errors. An object takes a slot when it is constructed and returns it when destroyed.
 * The nextFree of the reserved slot 0 heads the list of free slots.
 */
#include "engine/base/Object.h"

#include "engine/base/Log.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace engine {

// Slot 0 stays empty, so a handle that was never set resolves to nothing without a further test.
Handle::Slot Handle::unusedSlot;
Handle::Slot* Handle::slots = &Handle::unusedSlot;

Handle Handle::Acquire(Object& object) {
    // Never freed: static objects and handles may outlive every other static.
    static auto& table = *new std::vector<Slot>(1);

    Handle handle;
    handle.slot = table[0].nextFree;
    if (handle.slot != 0) {
        table[0].nextFree = table[handle.slot].nextFree;
    } else {
        handle.slot = static_cast<std::uint32_t>(table.size());
        table.emplace_back();
        // Growing the vector may move its elements, so the pointer that Resolve reads must be
        // renewed.
        slots = table.data();
    }
    slots[handle.slot].object = &object;
    handle.generation = slots[handle.slot].generation;
    return handle;
}

void Handle::Release() {
    // The raised generation stops old handles from resolving: one made at generation 0 no longer
    // matches a slot at 1.
    slots[slot] = {nullptr, generation + 1, slots[0].nextFree};
    slots[0].nextFree = slot;
}

std::string Object::LogName() const {
    return SimpleTypeName(typeid(*this));
}

std::string SimpleTypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    std::string name = demangled ? demangled.get() : type.name();
    // Template arguments go first, as they may contain colons themselves:
    // engine::Box<engine::Item> becomes Box.
    name = name.substr(0, name.find('<'));
    return name.substr(name.rfind(':') + 1);
}

void ThrowAbsent(const std::type_info& type) {
    throw std::runtime_error("used an absent " + SimpleTypeName(type));
}

void LogFailure(const Object* culprit, const std::exception& failure) {
    LogError("{}: {}", culprit ? culprit->LogName() : "callback", failure.what());
}

}
