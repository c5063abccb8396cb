/*
 * Runs one kind of step on its components, with a list for each execution order, and prunes
 * stopped or deleted ones after each list has run.
 */
#include "engine/scene/StepList.h"

#include "engine/scene/Component.h"

namespace engine {

void StepList::Add(Component& component) {
    if (component.stepLists & bit)
        return;
    component.stepLists |= bit;
    byOrder[component.GetTypeInfo()->order].emplace_back(component);
}

void StepList::Run() {
    for (auto& [order, components] : byOrder) {
        // By index, since a step may enable more components.
        for (size_t index = 0; index < components.size(); ++index) {
            Component* component = components[index].Get();
            if (component && component->running && component->started)
                Guarded(component, [&] { (component->*step)(); });
        }
        // Clearing the bit lets Add accept the component again later. One that stops and runs
        // again before this point keeps its old place.
        std::erase_if(components, [this](Ref<Component> entry) {
            Component* component = entry.Get();
            if (component && !component->running)
                component->stepLists &= static_cast<std::uint8_t>(~bit);
            return !component || !component->running;
        });
    }
}

}
