/*
 * Stores a value in a variable of the tree or in a global one, taken from another variable or read
 * from text. What FindTreeVariable finds under the name gives ReadLike the kind to read the text
 * as, and also helps decide where the result is stored. CompareVariable uses the same two
 * functions.
 */
#include "engine/behavior/tasks/SetVariable.h"

#include "engine/base/Log.h"
#include "engine/behavior/BehaviorTree.h"
#include "engine/behavior/BehaviorTrees.h"
#include "engine/scene/World.h"

namespace engine {

void SetVariable::Describe(TypeBuilder<SetVariable>& type) {
    type.Field("variable", &SetVariable::variable);
    type.Field("global", &SetVariable::global);
    type.Field("value", &SetVariable::value);
    type.Field("from", &SetVariable::from);
}

const Variable* FindTreeVariable(const Task& task, std::string_view name, bool global) {
    // A tree's variable hides a global one of the same name, unless `global` skips the tree.
    const Variable* own = global ? nullptr : task.GetTree().FindVariable(name);
    return own ? own : task.GetWorld().Get<BehaviorTrees>().FindGlobal(name);
}

std::optional<Variable> ReadLike(const Variable* earlier, std::string_view text) {
    if (earlier && earlier->GetKind() != Variable::Kind::None) {
        Variable read = Variable::Blank(earlier->GetKind());
        // An empty text clears an object variable, without going through Parse.
        if (read.GetKind() == Variable::Kind::Object && text.empty())
            return read;
        return read.Parse(text) ? std::optional(read) : std::nullopt;
    }
    // Int comes before Float because a whole number such as 5 would read as a float too. What none
    // of the three accepts stays a text.
    for (const Variable::Kind kind : {Variable::Kind::Bool, Variable::Kind::Int, Variable::Kind::Float}) {
        Variable read = Variable::Blank(kind);
        if (read.Parse(text))
            return read;
    }
    return Variable(std::string(text));
}

TaskStatus SetVariable::OnTick() {
    const Variable* earlier = FindTreeVariable(*this, variable, global);
    std::optional<Variable> next;
    if (!from.empty()) {
        const Variable* source = FindTreeVariable(*this, from, false);
        // A missing source empties the variable and is not treated as an error.
        next = source ? *source : Variable();
    } else {
        next = ReadLike(earlier, value);
    }
    // Nothing has been stored at this point, so a failed reading leaves the variable as it was.
    if (!next) {
        LogError("{} cannot give '{}' the value '{}'", LogName(), variable, value);
        return TaskStatus::Failure;
    }
    // Without `global`, a name that only exists globally is still written there, so no tree
    // variable is made that would hide it. A name found in neither place becomes a variable of the
    // tree.
    const bool isGlobal = global || (!GetTree().FindVariable(variable) && earlier);
    if (isGlobal)
        GetWorld().Get<BehaviorTrees>().SetGlobal(variable, *next);
    else
        GetTree().SetVariable(variable, *next);
    return TaskStatus::Success;
}

}
