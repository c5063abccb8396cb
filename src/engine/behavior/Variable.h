#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Vector.h"
#include "engine/scene/SceneObject.h"

#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class Node;

using ObjectList = std::vector<Ref<SceneObject>>;

/// The value of a behaviour tree's variable, or of a global one. A list is held by reference, so that whoever
/// published it and every tree that reads it see the same entries; a transform is held as its object.
class Variable {
public:
    enum class Kind { None, Bool, Int, Float, Text, Vector, Object, Objects };

    Variable() = default;
    Variable(bool value) : value(value) {}
    Variable(int value) : value(value) {}
    Variable(float value) : value(value) {}
    Variable(std::string value) : value(std::move(value)) {}
    Variable(const char* value) : value(std::string(value)) {}
    Variable(Vec3 value) : value(value) {}
    Variable(Ref<SceneObject> object) : value(object) {}
    Variable(SceneObject* object) : value(Ref<SceneObject>(object)) {}
    Variable(const Ref<Transform>& transform);
    Variable(std::shared_ptr<ObjectList> list) : value(std::move(list)) {}

    /// A list of its own, with the entries of the given one.
    static Variable CopyOf(const ObjectList& list) { return Variable(std::make_shared<ObjectList>(list)); }

    /// An empty value of a kind.
    static Variable Blank(Kind kind);

    /// Reads a declaration such as `Float`, `{Float: 20}` or `{Objects: []}`. Throws a ContentError.
    static Variable Read(const Node& node);

    Kind GetKind() const { return static_cast<Kind>(value.index()); }

    /// Each gives the kind's empty value for a variable of another kind; numbers pass between int and float.
    bool AsBool() const;
    int AsInt() const;
    float AsFloat() const;
    std::string AsText() const;
    Vec3 AsVector() const;
    Ref<SceneObject> AsObject() const;
    Ref<Transform> AsTransform() const;

    /// The list itself; null for another kind.
    const std::shared_ptr<ObjectList>& AsObjects() const;

    /// Reads a text as a value of this variable's kind; false when it is none.
    bool Parse(std::string_view text);

    /// Objects compare by identity, lists by their entries.
    bool operator==(const Variable& other) const;

private:
    std::variant<std::monostate, bool, int, float, std::string, Vec3, Ref<SceneObject>, std::shared_ptr<ObjectList>>
        value;
};

}
