/*
 * Runs the calls attached to an event, in their order, with fixed arguments or the event's own.
 */
#include "engine/content/WiredEvent.h"

namespace engine {

void Wiring::Run(std::span<const Argument> eventArguments) const {
    // Works on a copy, since a called method may change the list during the loop.
    for (const WiredCall& call : std::vector(calls)) {
        Object* target = call.target.Get();
        if (!target)
            continue;
        std::vector<Argument> fixed;
        for (const auto& argument : call.arguments)
            fixed.push_back({argument.type, argument.value.get()});
        Guarded(target, [&] { call.method->Call(*target, fixed.empty() ? eventArguments : fixed); });
    }
}

}
