#pragma once

#include "engine/behavior/Task.h"
#include "engine/behavior/Variable.h"

namespace engine {

/// Gives a tree or global variable a value written in the tree, or the value of another variable.
class SetVariable : public ActionTask {
public:
    std::string variable;
    bool global = false;
    /// Read as the variable's kind; a new variable takes the kind that the text looks like.
    std::string value;
    /// When set, the value of this variable instead.
    std::string from;

    static void Describe(TypeBuilder<SetVariable>& type);

protected:
    TaskStatus OnTick() override;
};

/// The variable of a tree with this name, or else the global one; null when there is neither.
const Variable* FindTreeVariable(const Task& task, std::string_view name, bool global);

/// A text as the kind of an earlier value, or as what it looks like: a flag, a whole number, a number or a text.
std::optional<Variable> ReadLike(const Variable* earlier, std::string_view text);

}
