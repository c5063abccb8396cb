/*
 * Copies field values between paired objects by walking their type descriptions. Every pair must
 * be known before CopyFields runs, because a reference to an object that is not yet paired would
 * keep leading to the original.
 */
#include "engine/content/Copier.h"

#include "engine/content/WiredEvent.h"

namespace engine {

void Copier::Pair(const Object& original, Object& copy) {
    copies.emplace(&original, &copy);
}

void Copier::CopyFields() const {
    for (const auto& [original, copy] : copies)
        for (const FieldInfo& field : original->GetTypeInfo()->fields)
            CopyValue(*field.type, field.In(copy), field.In(original));
}

void Copier::CopyValue(const ValueType& type, void* to, const void* from) const {
    using Kind = ValueType::Kind;
    // The accessors for elements and wirings take a pointer that is not const; the source is only
    // read through it.
    void* source = const_cast<void*>(from);
    switch (type.kind) {
    case Kind::Reference: type.point(to, Counterpart(type.resolve(from))); break;
    case Kind::Wiring: CopyWiring(type.wiring(to), type.wiring(source)); break;
    case Kind::List:
    case Kind::Optional:
        type.resize(to, type.size(from));
        for (size_t index = 0; index < type.size(from); ++index)
            CopyValue(type.element(), type.at(to, index), type.at(source, index));
        break;
    case Kind::Record:
        // A record with a shorthand may keep what it read in members that are not fields.
        if (type.record().shorthand)
            type.assign(to, from);
        for (const FieldInfo& field : type.record().fields)
            CopyValue(*field.type, field.In(to), field.In(from));
        break;
    default: type.assign(to, from);
    }
}

void Copier::CopyWiring(Wiring& to, const Wiring& from) const {
    to.calls = from.calls;
    for (WiredCall& call : to.calls) {
        call.target = Counterpart(call.target.Get());
        // Each argument gets a new value filled through CopyValue, so that references inside
        // arguments are redirected too.
        for (auto& argument : call.arguments) {
            auto copy = WiredCall::FixedArgument::Make(*argument.type);
            CopyValue(*argument.type, copy.value.get(), argument.value.get());
            argument = std::move(copy);
        }
    }
}

// Null and objects outside the group come back unchanged, since Pair takes references and so never
// stores a null key.
Object* Copier::Counterpart(Object* original) const {
    const auto found = copies.find(original);
    return found != copies.end() ? found->second : original;
}

}
