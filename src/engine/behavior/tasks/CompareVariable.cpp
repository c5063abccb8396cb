/*
 * Looks up the left value by name, takes the right one from another variable or from the written
 * text, and turns the comparison into a status. Lookup and reading are shared with SetVariable, so
 * both tasks understand a name or a text in the same way.
 */
#include "engine/behavior/tasks/CompareVariable.h"

#include "engine/behavior/tasks/SetVariable.h"

namespace engine {

void CompareVariable::Describe(TypeBuilder<CompareVariable>& type) {
    type.Field("variable", &CompareVariable::variable);
    type.Field("global", &CompareVariable::global);
    type.Field("is", &CompareVariable::is);
    type.Field("value", &CompareVariable::value);
    type.Field("other", &CompareVariable::other);
}

TaskStatus CompareVariable::OnTick() {
    const Variable* found = FindTreeVariable(*this, variable, global);
    // An unknown name is compared as an empty value and does not fail the task by itself.
    const Variable left = found ? *found : Variable();
    std::optional<Variable> right;
    if (!other.empty()) {
        const Variable* second = FindTreeVariable(*this, other, false);
        right = second ? *second : Variable();
    } else {
        right = ReadLike(found, value);
    }
    // A text that cannot be read as the left value's kind fails every comparison, NotEqual
    // included.
    if (!right)
        return TaskStatus::Failure;

    bool holds = false;
    switch (is) {
    case Comparison::Equal: holds = left == *right; break;
    case Comparison::NotEqual: holds = !(left == *right); break;
    // Order goes through AsFloat, so an int 3 is less than a float 3.5.
    case Comparison::Less: holds = left.AsFloat() < right->AsFloat(); break;
    case Comparison::LessOrEqual: holds = left.AsFloat() <= right->AsFloat(); break;
    case Comparison::Greater: holds = left.AsFloat() > right->AsFloat(); break;
    case Comparison::GreaterOrEqual: holds = left.AsFloat() >= right->AsFloat(); break;
    }
    return holds ? TaskStatus::Success : TaskStatus::Failure;
}

}
