/*
 * Holds the typed value behind a variable: how it is read from a tree file, converted on access
 * and compared. Read makes a blank of the named kind and then fills it, through Parse for kinds
 * written as plain text. The As functions do not fail on a variable of another kind but answer an
 * empty value; they convert only between Int and Float, and from an object to its transform.
 */
#include "engine/behavior/Variable.h"

#include "engine/base/Enum.h"
#include "engine/content/Node.h"
#include "engine/scene/SceneObject.h"

#include <charconv>

namespace engine {

namespace {

template <class Number>
bool ParseNumber(std::string_view text, Number& number) {
    // The whole text must be used up: as an int, "20" is accepted, while "20x", "1.5" and an empty
    // text are refused, as is a number out of range.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size();
}

}

// Keeps the transform's object instead of the transform, so the kind is Object even for a null
// reference.
Variable::Variable(const Ref<Transform>& transform) {
    if (transform)
        value = Ref<SceneObject>(&transform->GetOwner());
    else
        value = Ref<SceneObject>();
}

Variable Variable::Blank(Kind kind) {
    switch (kind) {
    case Kind::Bool: return Variable(false);
    case Kind::Int: return Variable(0);
    case Kind::Float: return Variable(0.0f);
    case Kind::Text: return Variable(std::string());
    case Kind::Vector: return Variable(Vec3());
    case Kind::Object: return Variable(Ref<SceneObject>());
    // Each call makes a new list, so two blanks do not share one.
    case Kind::Objects: return Variable(std::make_shared<ObjectList>());
    default: return {};
    }
}

Variable Variable::Read(const Node& node) {
    const bool bare = node.IsText();
    if (!bare && (!node.IsMap() || node.Entries().size() != 1))
        node.Fail("a variable is written as its kind, or as a map of its kind to its value");
    const std::string& kindName = bare ? node.Text() : node.Entries()[0].first;
    const auto& kinds = EnumMembers<Kind>();
    // The search skips the first member, which therefore cannot be named in a file.
    const auto found =
        std::find_if(kinds.begin() + 1, kinds.end(), [&](const EnumMember& member) { return member.name == kindName; });
    if (found == kinds.end())
        node.Fail(fmt::format("'{}' is no kind of variable; choose from Bool, Int, Float, Text, Vector, Object, "
                              "Objects",
                              kindName));
    // The written kind decides the type, not the look of the value: `{Float: 20}` starts as 0.0
    // and becomes 20.0, not an Int.
    Variable variable = Blank(static_cast<Kind>(found->value));
    const Node written = bare ? Node() : node.Entries()[0].second;
    if (variable.GetKind() == Kind::Vector && written) {
        const Node::List parts = written.Items();
        if (parts.size() != 3)
            written.Fail("a vector has three parts");
        variable = Vec3(parts[0].Float(), parts[1].Float(), parts[2].Float());
    } else if (variable.GetKind() == Kind::Objects || variable.GetKind() == Kind::Object) {
        // An empty list is let through, as in `{Objects: []}`.
        if (written && !(written.IsList() && written.Items().empty()))
            written.Fail("a tree names no objects; they are given to it when it runs");
    } else if (written && !variable.Parse(written.Text())) {
        written.Fail(fmt::format("'{}' is no {}", written.Text(), kindName));
    }
    return variable;
}

bool Variable::AsBool() const {
    const bool* own = std::get_if<bool>(&value);
    return own && *own;
}

int Variable::AsInt() const {
    if (const int* own = std::get_if<int>(&value))
        return *own;
    if (const float* number = std::get_if<float>(&value))
        return static_cast<int>(*number);
    return 0;
}

float Variable::AsFloat() const {
    if (const float* own = std::get_if<float>(&value))
        return *own;
    if (const int* number = std::get_if<int>(&value))
        return static_cast<float>(*number);
    return 0;
}

std::string Variable::AsText() const {
    const std::string* own = std::get_if<std::string>(&value);
    return own ? *own : std::string();
}

Vec3 Variable::AsVector() const {
    const Vec3* own = std::get_if<Vec3>(&value);
    return own ? *own : Vec3();
}

Ref<SceneObject> Variable::AsObject() const {
    const Ref<SceneObject>* own = std::get_if<Ref<SceneObject>>(&value);
    return own ? *own : Ref<SceneObject>();
}

Ref<Transform> Variable::AsTransform() const {
    const Ref<SceneObject> object = AsObject();
    return object ? Ref<Transform>(&object->GetTransform()) : Ref<Transform>();
}

const std::shared_ptr<ObjectList>& Variable::AsObjects() const {
    // Gives the returned reference something lasting to refer to when the kind is another; callers
    // must check for null before they use the list.
    static const std::shared_ptr<ObjectList> none;
    const auto* own = std::get_if<std::shared_ptr<ObjectList>>(&value);
    return own ? *own : none;
}

bool Variable::Parse(std::string_view text) {
    switch (GetKind()) {
    case Kind::Bool:
        // Only these exact spellings count; "True" and "1" are refused.
        if (text != "true" && text != "false")
            return false;
        value = text == "true";
        return true;
    case Kind::Int: {
        int number = 0;
        // The value is assigned only after the text has parsed, so a refused text leaves the
        // variable as it was.
        return ParseNumber(text, number) && (value = number, true);
    }
    case Kind::Float: {
        float number = 0;
        return ParseNumber(text, number) && (value = number, true);
    }
    case Kind::Text: value = std::string(text); return true;
    default: return false;
    }
}

bool Variable::operator==(const Variable& other) const {
    // Across kinds only numbers can be equal: Int 3 equals Float 3.0, but Int 1 does not equal
    // Bool true.
    if (GetKind() != other.GetKind())
        return (GetKind() == Kind::Int || GetKind() == Kind::Float) &&
               (other.GetKind() == Kind::Int || other.GetKind() == Kind::Float) && AsFloat() == other.AsFloat();
    if (GetKind() == Kind::Object)
        return AsObject().Get() == other.AsObject().Get();
    // Two lists are equal when they are the same list or have equal contents; the null checks come
    // before either is read.
    if (GetKind() == Kind::Objects)
        return AsObjects() == other.AsObjects() ||
               (AsObjects() && other.AsObjects() && *AsObjects() == *other.AsObjects());
    return value == other.value;
}

}
