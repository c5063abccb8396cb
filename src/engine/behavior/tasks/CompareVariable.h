#pragma once

#include "engine/behavior/Task.h"

namespace engine {

enum class Comparison { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };

/// Succeeds when a tree or global variable compares as asked with a value written in the tree, or with another
/// variable. Order compares numbers only; an empty value stands for no object.
class CompareVariable : public ConditionalTask {
public:
    std::string variable;
    bool global = false;
    Comparison is = Comparison::Equal;
    std::string value;
    std::string other;

    static void Describe(TypeBuilder<CompareVariable>& type);

protected:
    TaskStatus OnTick() override;
};

}
