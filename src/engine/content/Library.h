#pragma once

#include "engine/content/Asset.h"
#include "engine/content/Expander.h"
#include "engine/content/TypeBuilder.h"

#include <filesystem>
#include <map>
#include <typeindex>

namespace engine {

class SceneObject;
class World;

/// Finds and loads content: files, templates, assets and scenes. Everything is loaded once, on first use, and then
/// lives as long as the world.
class Library {
public:
    /// Makes an asset from a file; gives null when there is no such file, and throws when it is damaged.
    using Loader = std::function<std::unique_ptr<Asset>(const std::string& path)>;

    /// A file in an earlier folder hides the one of the same name in a later folder.
    Library(World& world, const std::vector<std::filesystem::path>& folders);

    /// Makes the files now in a folder known, hiding those of the same name.
    void AddFolder(const std::filesystem::path& folder);

    /// The file with this name, such as "models/truck.glb"; nothing when there is none.
    std::optional<std::filesystem::path> FindFile(std::string_view name) const;

    /// The names of all files under a folder, sorted.
    std::vector<std::string> FilesUnder(std::string_view folder) const;

    /// A YAML file, parsed; a missing value when there is no such file.
    Node Document(const std::string& name);

    /// An entry of a folder: the file `folder/path.yaml`, or the item with the path's last part as its name in the
    /// list that the file of the path's other parts holds.
    Node Entry(std::string_view folder, std::string_view path);
    std::vector<std::string> EntryPaths(std::string_view folder);

    /// The template under templates/; absent when there is none.
    Ref<SceneObject> FindTemplate(std::string_view path);

    /// The asset under assets/, or else the one that T's loader makes; absent when there is none.
    template <class T>
    Ref<T> FindAsset(std::string_view path) {
        Ref<T> asset;
        PointAtAsset(ValueTypeOf<Ref<T>>(), &asset, path);
        return asset;
    }

    /// Every asset of a type whose path lies under the folder, in the order of their paths.
    template <class T>
    std::vector<Ref<T>> AssetsUnder(std::string_view folder) {
        std::vector<Ref<T>> found;
        for (const std::string& path : AssetPaths(typeid(T), folder))
            if (const Ref<T> asset = FindAsset<T>(path))
                found.push_back(asset);
        return found;
    }

    /// Has assets of type T made from the files under a folder, such as "sounds".
    template <class T>
    void AddLoader(std::string folder, Loader loader) {
        loaders[typeid(T)] = {std::move(folder), std::move(loader), {}};
    }

    /// Has assets of type T found inside other assets, as a mesh is inside a model. Null means there is none.
    template <class T>
    void AddFinder(std::function<Asset*(std::string_view path)> finder) {
        finders[typeid(T)] = std::move(finder);
    }

    /// The asset written under assets/ at the path, whatever its type; null when there is none.
    Asset* FindWrittenAsset(std::string_view path);

    /// Sets a Ref to the asset of its type at the path; false when there is none.
    bool PointAtAsset(const ValueType& referenceType, void* reference, std::string_view path);

    /// The asset that content spells out in place, made once. `type:` in it overrides the default type.
    Asset& BuildAsset(const Node& written, const std::string& defaultType);

    /// Scenes are named by their file, wherever it lies under scenes/.
    std::vector<std::string> SceneNames() const;

    /// The scene's expanded objects; null when there is no such scene.
    const Node::List* FindScene(const std::string& name);

    Expander& GetExpander() { return expander; }

private:
    struct FileAssets {
        std::string folder;
        Loader load;
        std::map<std::string, std::unique_ptr<Asset>, std::less<>> loaded;
    };

    Node WithInheritedFields(const Node& written, int depth);
    Asset& BuildAsset(const Node& written, const std::string& defaultType, std::string path);
    std::vector<std::string> AssetPaths(std::type_index type, std::string_view folder);

    World& world;
    Expander expander;
    std::map<std::string, std::filesystem::path, std::less<>> files;
    std::map<std::string, Node, std::less<>> documents;
    std::map<std::string, Node::List, std::less<>> scenes;
    std::map<std::string, Ref<SceneObject>, std::less<>> templates;
    std::map<std::string, std::unique_ptr<Asset>, std::less<>> writtenAssets;
    std::vector<std::pair<Node, std::unique_ptr<Asset>>> inlineAssets;
    std::map<std::type_index, FileAssets> loaders;
    std::map<std::type_index, std::function<Asset*(std::string_view)>> finders;
};

}
