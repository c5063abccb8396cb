#pragma once

#include "engine/content/Node.h"
#include "engine/content/TypeBuilder.h"

#include <span>

namespace engine {

class SceneObject;
class World;
struct WiredCall;

/// Fills described values from content. docs/content.md gives the notation.
class ContentReader {
public:
    /// References to objects are looked for from `home` outwards, and last among `roots` and their descendants.
    explicit ContentReader(World& world, SceneObject* home = nullptr, std::span<SceneObject* const> roots = {})
        : world(world), home(home), roots(roots) {}

    /// Fills an object that was made through its description. Each bad field is logged and keeps its default.
    void ReadFields(Object& object, const Node& fields);

    /// These throw a ContentError.
    void Read(const ValueType& type, void* value, const Node& node);
    Color ReadColor(const Node& node) const;

    template <class T>
    T Read(const Node& node) {
        T value{};
        Read(ValueTypeOf<T>(), &value, node);
        return value;
    }

    World& GetWorld() const { return world; }

private:
    void ReadField(const TypeInfo& type, void* self, const std::string& name, const Node& node);
    void ReadScalar(const ValueType& type, void* value, const Node& node) const;
    void ReadRecord(const TypeInfo& type, void* record, const Node& node);
    void ReadList(const ValueType& type, void* list, const Node& node);
    void ReadAssetReference(const ValueType& type, void* reference, const Node& node) const;
    void ReadObjectReference(const ValueType& type, void* reference, const Node& node) const;
    WiredCall ReadCall(const Wiring& wiring, const Node& node);
    SceneObject& FindObject(std::string_view path, const Node& node) const;
    SceneObject* FindNearest(std::string_view path) const;

    World& world;
    SceneObject* home;
    std::span<SceneObject* const> roots;
};

}
