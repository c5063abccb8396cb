/*
 * Builds scene objects from expanded nodes in separate passes over two shared lists. Add makes a
 * dormant tree, records its root in `roots` and queues component fields in `unread`. ReadFields
 * then fills the queued components, with the roots at hand for the reader, and Wake refreshes the
 * roots. Add every object that others refer to before calling ReadFields.
 */
#include "engine/content/ObjectBuilder.h"

#include "engine/base/Log.h"
#include "engine/content/ContentReader.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine {

SceneObject& ObjectBuilder::Add(const Node& expanded) {
    return *roots.emplace_back(&Build(expanded, nullptr));
}

// Taking the queue out leaves `unread` empty, so a second call reads only the components added
// since.
void ObjectBuilder::ReadFields() {
    for (const auto& [component, fields] : std::exchange(unread, {}))
        ContentReader(world, &component->GetOwner(), roots).ReadFields(*component, fields);
}

void ObjectBuilder::Wake() {
    SceneObject::Refresh(roots);
}

SceneObject& ObjectBuilder::Build(const Node& expanded, SceneObject* parent) {
    SceneObject& object = SceneObject::MakeDormant(scene, parent);
    for (const auto& [key, value] : expanded.Entries()) {
        // Caught per entry, so a bad one costs only itself and the rest still apply. Children are
        // skipped here, as Apply would take the key for a component type.
        try {
            if (key != "children")
                Apply(object, key, value);
        } catch (const ContentError& error) {
            LogError("{}, in '{}' of '{}'", error.what(), key, object.Name());
        }
    }
    // Last, because children take their parent's layer unless they name one.
    for (const Node& child : expanded["children"].Items())
        Build(child, &object);
    return object;
}

// An empty value resets the tag to "", `active` to true and the scale to 1, and leaves the layer
// as it is. An empty name throws, and Build logs it.
void ObjectBuilder::Apply(SceneObject& object, const std::string& key, const Node& value) {
    ContentReader reader(world);
    Transform& transform = object.GetTransform();
    if (key == "name")
        object.SetName(value.Text());
    else if (key == "tag")
        object.SetTag(value ? value.Text() : "");
    else if (key == "layer")
        object.SetLayer(value ? world.GetLayers().Read(value) : object.Layer());
    else if (key == "active")
        object.activeSelf = !value || value.Bool();
    else if (key == "position")
        transform.SetLocalPosition(reader.Read<Vec3>(value));
    else if (key == "rotation")
        transform.SetLocalRotation(reader.Read<Quat>(value));
    else if (key == "scale")
        transform.SetLocalScale(value ? reader.Read<Vec3>(value) : Vec3(1));
    else
        AddComponent(object, key, value);
}

// Keys in a map are unique, so a suffix allows several components of one type: `Light#2` looks up
// `Light`. The checks come before attaching, so a rejected entry adds no component.
void ObjectBuilder::AddComponent(SceneObject& object, const std::string& key, const Node& fields) {
    const TypeInfo* type = world.Types().Find(key.substr(0, key.find('#')));
    if (!type || !type->construct || !type->IsNamed("Component"))
        fields.Fail("there is no such component type");
    if (fields && !fields.IsMap())
        fields.Fail("expected the component's fields");
    unread.emplace_back(&object.AttachDormant(*type), fields);
}

}
