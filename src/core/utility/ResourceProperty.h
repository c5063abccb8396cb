#pragma once

#include "core/utility/UtilityFunctions.h"
#include "engine/content/Node.h"
#include "engine/render/Sprite.h"

namespace Taldorin::Utility {

/// The path of a piece of content that is loaded only when it is first used, and what kind of content it is.
struct ResourcePropertyBase {
    std::string _path;
    std::string _typeName;
};

/// Content of type T given by its path, loaded on the first read. Content may write it as the path alone.
template <class T>
struct ResourceProperty : ResourcePropertyBase {
    ResourceProperty() { _typeName = engine::TypeOf<T>().name; }
    explicit ResourceProperty(std::string path) : ResourceProperty() { _path = std::move(path); }

    static void Describe(engine::TypeBuilder<ResourceProperty>& type) {
        type.Shorthand([](ResourceProperty& self, const engine::Node& node, engine::ContentReader&) {
                self._path = node.Text();
            })
            .Field("_path", &ResourceProperty::_path);
    }

    /// Absent for an empty path, and for one where there is no T; such a read is tried again the next time.
    engine::Ref<T> Value() {
        if (!_value)
            _value = LoadValue();
        return _value;
    }

    void SetValue(engine::Ref<T> value) { _value = value; }
    const std::string& Path() const { return _path; }

    engine::Ref<T> LoadValue() const { return _path.empty() ? nullptr : UtilityFunctions::GetAsset<T>(_path); }

    /// Forgets the loaded content; the engine keeps what it loaded for the rest of the run, and a read finds it again.
    void UnLoadValue() { _value = nullptr; }

private:
    engine::Ref<T> _value;
};

/// A template of scene objects, given by its path.
using ResourceGameObject = ResourceProperty<engine::SceneObject>;
using ResourceSprite = ResourceProperty<engine::Sprite>;

}
