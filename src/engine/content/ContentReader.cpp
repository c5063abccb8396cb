/*
 * Fills values from content nodes, guided by type descriptions. ReadFields starts at an object,
 * ReadField finds one described field, and Read picks the method for its kind; records, lists,
 * optionals and call arguments come back to Read for their parts. An error gains the name of a
 * field at each level on its way up, until ReadFields logs it and goes on with the next field.
 * Object paths are resolved while reading, so the objects they name must be in the tree by then.
 */
#include "engine/content/ContentReader.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/content/Library.h"
#include "engine/content/WiredEvent.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

/// The object and its components, narrowed by "Type" or "Type#2" when a selector is given.
std::vector<Object*> Candidates(SceneObject& object, std::string_view selector) {
    // For "Light#2" the mark is at 5: components named "Light" are gathered and the second is
    // returned alone. Without a mark, substr(0, npos) is the whole selector.
    const size_t mark = selector.find('#');
    std::vector<Object*> found;
    if (selector.empty())
        found.push_back(&object);
    for (const auto& component : object.Components())
        if (selector.empty() || component->GetTypeInfo()->IsNamed(selector.substr(0, mark)))
            found.push_back(component.get());
    if (mark == selector.npos)
        return found;
    // Numbers start at 1. Text that is no number becomes 0 and gives an empty result; a negative
    // number becomes a huge one in the cast, which the upper bound rejects.
    const auto number = static_cast<size_t>(ParseInt(selector.substr(mark + 1)).value_or(0));
    return number >= 1 && number <= found.size() ? std::vector{found[number - 1]} : std::vector<Object*>();
}

/// The first object in the tree from which the path leads somewhere, its own name being the path's first part.
SceneObject* FindFrom(SceneObject& object, std::string_view path, const SceneObject* skipped) {
    if (&object == skipped)
        return nullptr;
    if (SceneObject* child = object.FindChild(path).Get())
        return child;
    for (SceneObject* child : object.Children())
        if (SceneObject* found = FindFrom(*child, path, skipped))
            return found;
    return nullptr;
}

// The first part of the path must be the root's own name. With root "House", "House/Door" looks
// for "Door" beneath it and "House" gives the root.
SceneObject* MatchRoot(SceneObject& root, std::string_view path) {
    const size_t slash = path.find('/');
    if (path.substr(0, slash) != root.Name())
        return nullptr;
    return slash == path.npos ? &root : root.FindChild(path.substr(slash + 1)).Get();
}

}

void ContentReader::ReadFields(Object& object, const Node& fields) {
    for (const auto& [name, node] : fields.Entries()) {
        try {
            ReadField(*object.GetTypeInfo(), &object, name, node);
        } catch (const ContentError& error) {
            LogError("{}", error.what());
        }
    }
}

void ContentReader::ReadField(const TypeInfo& type, void* self, const std::string& name, const Node& node) {
    const FieldInfo* field = type.FindField(name);
    if (!field)
        node.Fail(fmt::format("{} has no field '{}'", type.name, name));
    try {
        Read(*field->type, field->In(self), node);
    } catch (const ContentError& error) {
        // Each level adds its name, innermost first: a bad x in a Point held by a Door ends with
        // ", in Point.x, in Door.handle".
        throw ContentError(fmt::format("{}, in {}.{}", error.what(), type.name, name));
    }
}

void ContentReader::Read(const ValueType& type, void* value, const Node& node) {
    using Kind = ValueType::Kind;
    switch (type.kind) {
    case Kind::Record: ReadRecord(type.record(), value, node); break;
    case Kind::List: ReadList(type, value, node); break;
    case Kind::Optional:
        type.resize(value, node ? 1 : 0);
        if (node)
            Read(type.element(), type.at(value, 0), node);
        break;
    case Kind::Reference:
        // A missing or empty value clears the reference instead of being looked up as a path.
        if (!node || (node.IsText() && node.Text().empty()))
            type.point(value, nullptr);
        else if (type.targetsAsset)
            ReadAssetReference(type, value, node);
        else
            ReadObjectReference(type, value, node);
        break;
    case Kind::Wiring:
        type.wiring(value).calls.clear();
        for (const Node& call : node.OneOrMany())
            type.wiring(value).calls.push_back(ReadCall(type.wiring(value), call));
        break;
    default: ReadScalar(type, value, node);
    }
}

void ContentReader::ReadScalar(const ValueType& type, void* value, const Node& node) const {
    // A missing node leaves the value as it was.
    if (!node || type.Parse(value, node.Text()))
        return;
    std::string choices;
    if (type.kind == ValueType::Kind::Enum)
        for (const EnumMember& member : type.members())
            choices += (choices.empty() ? "; choose from " : ", ") + member.name;
    node.Fail(fmt::format("'{}' is no {}{}", node.Text(), type.Name(), choices));
}

void ContentReader::ReadRecord(const TypeInfo& type, void* record, const Node& node) {
    if (node.IsMap() || !node) {
        for (const auto& [name, value] : node.Entries())
            ReadField(type, record, name, value);
    } else if (type.shorthand) {
        type.shorthand(record, node, *this);
    } else {
        // Values without names go to the fields in the order of type.fields. For a record of three
        // fields, two values set the first two and leave the third as it was; four are an error.
        const Node::List values = node.OneOrMany();
        if (values.size() > type.fields.size())
            node.Fail(fmt::format("{} has only {} fields", type.name, type.fields.size()));
        for (size_t index = 0; index < values.size(); ++index)
            ReadField(type, record, type.fields[index].name, values[index]);
    }
}

void ContentReader::ReadList(const ValueType& type, void* list, const Node& node) {
    const ValueType& element = type.element();
    type.resize(list, 0);

    const bool namesObjects = element.kind == ValueType::Kind::Reference && !element.targetsAsset;
    for (const Node& item : node.OneOrMany()) {
        const auto append = [&] {
            type.resize(list, type.size(list) + 1);
            return type.at(list, type.size(list) - 1);
        };
        if (!namesObjects || !item.IsText() || !item.Text().ends_with("/*")) {
            Read(element, append(), item);
            continue;
        }
        // A reader with the child as its home reads ".", so ReadObjectReference chooses between
        // the child and its components. A child without anything of the wanted type fails the
        // whole field.
        for (SceneObject* child : FindObject(item.Text().substr(0, item.Text().size() - 2), item).Children())
            ContentReader(world, child).Read(element, append(), item.MakeText("."));
    }
}

Color ContentReader::ReadColor(const Node& node) const {
    const std::vector<std::string> parts = Split(node.Text(), '/');
    // A palette entry goes before a literal colour. In "sky/0.5", "sky" is looked up and 0.5
    // becomes the alpha.
    const Node named = world.GetLibrary().Document("palette.yaml")[parts[0]];
    const auto color = Color::Parse(named ? named.Text() : parts[0]);
    if (!color || parts.size() > 2)
        node.Fail(fmt::format("'{}' is neither #rrggbb nor a colour of the palette", node.Text()));
    return parts.size() == 2 ? color->WithAlpha(node.MakeText(parts[1]).Float()) : *color;
}

void ContentReader::ReadAssetReference(const ValueType& type, void* reference, const Node& node) const {
    Library& library = world.GetLibrary();
    if (node.IsMap()) {
        if (!type.point(reference, &library.BuildAsset(node, type.Name())))
            node.Fail("this is no " + type.Name());
    } else if (!library.PointAtAsset(type, reference, node.Text())) {
        node.Fail(fmt::format("there is no {} '{}'", type.Name(), node.Text()));
    }
}

void ContentReader::ReadObjectReference(const ValueType& type, void* reference, const Node& node) const {
    const std::string_view text = node.Text();
    // "Door:Light#2" has the path "Door" and the selector "Light#2". Without a selector the object
    // is tried first, then its components, and the first that the reference type accepts is taken.
    const size_t colon = text.find(':');
    const std::string_view selector = colon == text.npos ? "" : text.substr(colon + 1);
    for (Object* candidate : Candidates(FindObject(text.substr(0, colon), node), selector))
        if (type.point(reference, candidate))
            return;
    node.Fail(fmt::format("'{}' has no {}", text, type.Name()));
}

WiredCall ContentReader::ReadCall(const Wiring& wiring, const Node& node) {
    const Node call = node.IsText() ? node.MakeMap({{"call", node}}) : node;
    call.AllowKeys({"on", "call", "with"});
    const std::string_view text = call["call"].Text();
    // The last dot ends the selector: "Light.Toggle" looks for Toggle in components named Light.
    // Without a dot, npos + 1 wraps to 0, so the whole text is the method's name.
    const size_t dot = text.rfind('.');
    SceneObject& object = FindObject(call["on"] ? call["on"].Text() : ".", call);

    WiredCall wired;
    for (Object* candidate : Candidates(object, dot == text.npos ? "" : text.substr(0, dot))) {
        wired = {candidate, candidate->GetTypeInfo()->FindMethod(text.substr(dot + 1))};
        if (wired.method)
            break;
    }
    if (!wired.method)
        call.Fail(fmt::format("'{}' has no method {}", object.Name(), text));

    const auto& parameters = wired.method->parameters;
    // Without 'with' the method receives the event's own arguments, so its parameters must equal
    // the event's first ones; it may take fewer. The sizes are compared first because std::equal
    // would otherwise read past the event's parameters.
    if (!call["with"]) {
        if (parameters.size() > wiring.parameters.size() ||
            !std::equal(parameters.begin(), parameters.end(), wiring.parameters.begin()))
            call.Fail(fmt::format("{} needs 'with': the event does not give its arguments", text));
        return wired;
    }

    // A single parameter takes the whole node, so that a list can be one argument. For two
    // parameters, [1, 2] is split into one value for each.
    const Node::List given = parameters.size() == 1 ? Node::List{call["with"]} : call["with"].OneOrMany();
    if (given.size() != parameters.size())
        call.Fail(fmt::format("{} takes {} arguments", text, parameters.size()));
    for (size_t index = 0; index < given.size(); ++index) {
        wired.arguments.push_back(WiredCall::FixedArgument::Make(*parameters[index]));
        Read(*parameters[index], wired.arguments.back().value.get(), given[index]);
    }
    return wired;
}

SceneObject& ContentReader::FindObject(std::string_view path, const Node& node) const {
    // "/props/crate" asks the library for the template "props/crate", which may be built at this
    // moment.
    const bool isTemplate = path.starts_with('/');
    SceneObject* found = isTemplate ? world.GetLibrary().FindTemplate(path.substr(1)).Get() : FindNearest(path);
    if (!found)
        node.Fail(fmt::format("there is no {} '{}'", isTemplate ? "template" : "object", path));
    return *found;
}

// Searches in widening circles, so a near match wins over one further out: the scopes from home to
// its topmost parent, that parent's own name, the names of the roots, then everything below the
// roots.
SceneObject* ContentReader::FindNearest(std::string_view path) const {
    if (!home)
        return nullptr;
    if (path.empty() || path.starts_with('.'))
        return home->FindChild(path).Get();

    // For a Lamp in a Room in a House, the scopes are Lamp, Room without Lamp, and House without
    // Room. Afterwards `searched` is House; it cannot be null, because home is not.
    SceneObject* searched = nullptr;
    for (SceneObject* scope = home; scope; searched = scope, scope = scope->Parent().Get())
        if (SceneObject* found = FindFrom(*scope, path, searched))
            return found;
    if (SceneObject* found = MatchRoot(*searched, path))
        return found;
    for (SceneObject* root : roots)
        if (SceneObject* found = MatchRoot(*root, path))
            return found;
    // The tree around home was searched above, so it is left out if its top is among the roots.
    for (SceneObject* root : roots)
        if (SceneObject* found = FindFrom(*root, path, searched))
            return found;
    return nullptr;
}

}
