#pragma once

#include "engine/base/Ref.h"

#include <map>

namespace engine {

class Component;

/// The running components that take one kind of step, in execution order and then in the order they were enabled.
class StepList {
public:
    using Step = void (Component::*)();

    /// `bit` tells this list from the others in a component's record of the lists that hold it.
    StepList(Step step, std::uint8_t bit) : step(step), bit(bit) {}

    void Add(Component& component);
    void Run();

private:
    Step step;
    std::uint8_t bit;
    std::map<int, std::vector<Ref<Component>>> byOrder;
};

}
