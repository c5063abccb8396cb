#pragma once

#include "engine/behavior/Variable.h"
#include "engine/content/ContentReader.h"

namespace engine {

class BehaviorTree;
class Transform;

/// What every shared value of a task has: the name of the tree variable that it is bound to, if any.
class SharedBase {
public:
    /// Empty for a value of the task's own.
    std::string var;

    /// Looks among the global variables, not the tree's. An unbound name that the tree lacks is looked for there
    /// too.
    bool global = false;

    bool IsBound() const { return !var.empty(); }

    /// A value of the task's own, or a bound variable that the tree or the globals have.
    bool Exists() const { return !IsBound() || Find(); }

    /// For the tree's own use: where bound values are read and written.
    void AttachTo(BehaviorTree& owner) { tree = &owner; }

protected:
    const Variable* Find() const;
    void Store(Variable value) const;

private:
    BehaviorTree* tree = nullptr;
};

/// A value of a task that content either gives outright (`speed: 5`) or binds to a variable of the tree or a
/// global one (`target: {var: Target}`), so that tasks can hand values to each other.
template <class T>
class Shared : public SharedBase {
public:
    T value{};

    Shared() = default;
    Shared(T initial) : value(std::move(initial)) {}
    Shared(const Shared& other) : SharedBase() { *this = other; }

    /// Takes the binding and value, but stays with its own task.
    Shared& operator=(const Shared& other) {
        var = other.var;
        global = other.global;
        value = other.value;
        return *this;
    }

    static void Describe(TypeBuilder<Shared>& type) {
        type.Field("var", &Shared::var);
        type.Field("global", &Shared::global);
        type.Field("value", &Shared::value);
        type.Shorthand([](Shared& self, const Node& node, ContentReader& reader) {
            reader.Read(ValueTypeOf<T>(), &self.value, node);
        });
    }

    /// A bound value that the tree does not have reads as the kind's empty value.
    T Get() const {
        if (!IsBound())
            return value;
        const Variable* found = Find();
        return found ? From(*found) : T{};
    }

    /// Writes the bound variable, or else the task's own value.
    void Set(T next) {
        if (IsBound())
            Store(To(std::move(next)));
        else
            value = std::move(next);
    }

    /// Ends the binding: from now on the value is the task's own.
    void Own(T next) {
        var.clear();
        value = std::move(next);
    }

    /// The list itself, which the task may change for all who share it.
    ObjectList& Items() requires std::same_as<T, ObjectList> {
        if (!IsBound())
            return value;
        const Variable* found = Find();
        if (!found || !found->AsObjects()) {
            Store(Variable(std::make_shared<ObjectList>()));
            found = Find();
        }
        return *found->AsObjects();
    }

private:
    static T From(const Variable& variable) {
        if constexpr (std::same_as<T, bool>)
            return variable.AsBool();
        else if constexpr (std::same_as<T, int>)
            return variable.AsInt();
        else if constexpr (std::same_as<T, float>)
            return variable.AsFloat();
        else if constexpr (std::same_as<T, std::string>)
            return variable.AsText();
        else if constexpr (std::same_as<T, Vec3>)
            return variable.AsVector();
        else if constexpr (std::same_as<T, Ref<SceneObject>>)
            return variable.AsObject();
        else if constexpr (std::same_as<T, Ref<Transform>>)
            return variable.AsTransform();
        else
            return variable.AsObjects() ? *variable.AsObjects() : ObjectList();
    }

    static Variable To(T next) {
        if constexpr (std::same_as<T, ObjectList>)
            return Variable::CopyOf(next);
        else
            return Variable(std::move(next));
    }
};

using SharedBool = Shared<bool>;
using SharedInt = Shared<int>;
using SharedFloat = Shared<float>;
using SharedText = Shared<std::string>;
using SharedVector = Shared<Vec3>;
using SharedObject = Shared<Ref<SceneObject>>;
using SharedTransform = Shared<Ref<Transform>>;
using SharedObjects = Shared<ObjectList>;

/// The shared value that a task's field holds; null for a field of another type.
SharedBase* AsShared(const ValueType& type, void* field);

}
