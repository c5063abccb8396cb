/*
 * Finds content files by name and turns them into templates, assets and scenes, made on first
 * request and then kept. Folders fill one index of files; Document loads a file through it, and
 * Entry picks one written entry out of the documents. FindTemplate and BuildAsset register what
 * they make before reading its fields, so a reference that leads back finds it instead of building
 * it again. BuildAsset reads through ContentReader, which calls back into the library for further
 * assets, so building can nest.
 */
#include "engine/content/Library.h"

#include "engine/base/Log.h"
#include "engine/content/ContentReader.h"
#include "engine/content/ObjectBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

constexpr std::string_view Yaml = ".yaml";
constexpr int MaxInheritance = 16;

/// "models/props/crate.glb" under "models" gives "props/crate".
std::string PathOfFile(const std::string& file, std::string_view folder) {
    return file.substr(folder.size() + 1, file.rfind('.') - folder.size() - 1);
}

std::string LastPart(std::string_view path) {
    return std::string(path.substr(path.rfind('/') + 1));
}

std::unique_ptr<Asset> CreateAsset(const TypeRegistry& types, const Node& fields, const std::string& defaultType) {
    const std::string name = fields["type"] ? fields["type"].Text() : defaultType;
    const TypeInfo* type = types.Find(name);
    std::unique_ptr<Object> object = type && type->construct ? type->Create() : nullptr;
    // The cast also fails for a null object, so an unknown type, one that cannot be constructed
    // and one that is no asset share this error. After it, the static_cast below is known to fit.
    if (!dynamic_cast<Asset*>(object.get()))
        fields.Fail(fmt::format("type: '{}' is no kind of asset", name));
    return std::unique_ptr<Asset>(static_cast<Asset*>(object.release()));
}

}

Library::Library(World& world, const std::vector<std::filesystem::path>& folders) : world(world) {
    // A later call of AddFolder replaces files of the same name, so going backwards lets the first
    // folder in the list win.
    std::for_each(folders.rbegin(), folders.rend(), [this](const auto& folder) { AddFolder(folder); });
    expander.AddSource("from", [this](const std::string& path) {
        const Node entry = Entry("templates", path);
        // Without a name of its own, a template is named after the last part of its path, so
        // "props/crate" gives "crate".
        return !entry || entry.Has("name") ? entry : entry.With("name", entry.MakeText(LastPart(path)));
    });
}

void Library::AddFolder(const std::filesystem::path& folder) {
    if (!std::filesystem::is_directory(folder))
        return;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file())
            continue;
        const std::string name = entry.path().lexically_relative(folder).generic_string();
        files[name] = entry.path();
        // Forgets the parsed text of a file that is now replaced. Templates and assets already
        // built from it stay as they are.
        documents.erase(name);
    }
}

std::optional<std::filesystem::path> Library::FindFile(std::string_view name) const {
    const auto found = files.find(name);
    return found != files.end() ? std::optional(found->second) : std::nullopt;
}

std::vector<std::string> Library::FilesUnder(std::string_view folder) const {
    // The slash keeps "models" from matching "models2/a". Names with a common prefix lie next to
    // each other in the sorted index, so the loop can stop at the first that differs.
    const std::string prefix = std::string(folder) + '/';
    std::vector<std::string> names;
    for (auto file = files.lower_bound(prefix); file != files.end() && file->first.starts_with(prefix); ++file)
        names.push_back(file->first);
    return names;
}

Node Library::Document(const std::string& name) {
    if (const auto known = documents.find(name); known != documents.end())
        return known->second;
    const auto file = FindFile(name);
    // A file that is not found is not remembered, so a folder added later can still supply it.
    return file ? documents[name] = Node::Load(*file) : Node();
}

// "props/crate" under "templates" is first taken as the file templates/props/crate.yaml, which
// must hold a map. Otherwise templates/props.yaml must hold a list, and its item named "crate" is
// the entry. A path without a slash can only name a whole file.
Node Library::Entry(std::string_view folder, std::string_view path) {
    if (const Node whole = Document(fmt::format("{}/{}{}", folder, path, Yaml)); whole.IsMap())
        return whole;
    const size_t slash = path.rfind('/');
    const Node collection = Document(fmt::format("{}/{}{}", folder, path.substr(0, slash), Yaml));
    if (slash != path.npos && collection.IsList())
        for (const Node& item : collection.Items())
            if (item["name"].Text() == path.substr(slash + 1))
                return item;
    return {};
}

std::vector<std::string> Library::EntryPaths(std::string_view folder) {
    std::vector<std::string> paths;
    for (const std::string& file : FilesUnder(folder)) {
        if (!file.ends_with(Yaml))
            continue;
        const Node document = Document(file);
        if (document.IsMap())
            paths.push_back(PathOfFile(file, folder));
        else
            for (const Node& item : document.Items())
                paths.push_back(PathOfFile(file, folder) + '/' + item["name"].Text());
    }
    return paths;
}

Ref<SceneObject> Library::FindTemplate(std::string_view path) {
    if (const auto known = templates.find(path); known != templates.end())
        return known->second;
    const Node entry = Entry("templates", path);
    if (!entry)
        return nullptr;

    // Known before its fields are read, so that templates may refer to each other.
    ObjectBuilder builder(world, world.GetScenes().Templates());
    const Ref<SceneObject> root = builder.Add(expander.Expand(entry).With("name", entry.MakeText(LastPart(path))));
    templates.emplace(path, root);
    builder.ReadFields();
    return root;
}

bool Library::PointAtAsset(const ValueType& referenceType, void* reference, std::string_view path) {
    // Assets written in content come first, then a finder for the type, then its loader. Where a
    // finder exists, its answer is final and the loader is not asked.
    if (referenceType.point(reference, FindWrittenAsset(path)))
        return true;
    if (const auto finder = finders.find(*referenceType.target); finder != finders.end())
        return referenceType.point(reference, finder->second(path));
    const auto loader = loaders.find(*referenceType.target);
    if (loader == loaders.end())
        return false;

    auto& loaded = loader->second.loaded;
    auto known = loaded.find(path);
    if (known == loaded.end()) {
        std::unique_ptr<Asset> asset = loader->second.load(std::string(path));
        // A failed load is not stored, so the next request tries again.
        if (!asset)
            return false;
        asset->SetPath(std::string(path));
        known = loaded.emplace(path, std::move(asset)).first;
    }
    return referenceType.point(reference, known->second.get());
}

Asset* Library::FindWrittenAsset(std::string_view path) {
    if (const auto known = writtenAssets.find(path); known != writtenAssets.end())
        return known->second.get();
    const Node entry = Entry("assets", path);
    return entry ? &BuildAsset(entry, "", std::string(path)) : nullptr;
}

// Resolves the chain from its far end: if a starts from b and b from c, then b is laid over c, and
// a over that. The type can be inherited too, because CreateAsset sees the merged fields. The
// depth limit ends a chain that leads back to itself.
Node Library::WithInheritedFields(const Node& written, int depth) {
    const Node from = written["from"];
    if (!from)
        return written;
    const Node base = Entry("assets", from.Text());
    if (!base || depth > MaxInheritance)
        from.Fail(fmt::format("there is no asset '{}' to start from", from.Text()));
    return Expander::Merge(WithInheritedFields(base, depth + 1), written.Without("from"));
}

Asset& Library::BuildAsset(const Node& written, const std::string& defaultType) {
    // Reading the same node again gives the asset already built for it, so it is shared and not
    // made twice.
    for (const auto& [node, asset] : inlineAssets)
        if (node.IsSame(written))
            return *asset;
    return BuildAsset(written, defaultType, "");
}

Asset& Library::BuildAsset(const Node& written, const std::string& defaultType, std::string path) {
    const Node fields = WithInheritedFields(written, 0);
    std::unique_ptr<Asset> made = CreateAsset(world.Types(), fields, defaultType);
    // The reference stays valid when the pointer is moved into a container below, since the asset
    // itself does not move.
    Asset& asset = *made;
    asset.SetPath(path.empty() && fields["name"] ? fields["name"].Text() : path);

    // Known before its fields are read, so that assets may refer to each other.
    if (path.empty())
        inlineAssets.emplace_back(written, std::move(made));
    else
        writtenAssets.emplace(std::move(path), std::move(made));
    // This reader has no home, so an asset's fields can refer to templates with a leading slash
    // but not to objects in a scene. Type and name are left out because they were used above.
    ContentReader(world).ReadFields(asset, fields.Without("type").Without("name"));
    try {
        // Runs once the fields are read. In a circle of assets, one may get here while another
        // still has fields to read. A failure is logged and the asset stays registered.
        asset.OnLoaded();
    } catch (const std::exception& failure) {
        LogError("{}: {}", written.Place(), failure.what());
    }
    return asset;
}

std::vector<std::string> Library::AssetPaths(std::type_index type, std::string_view folder) {
    // Written assets are listed whatever their type; only the loader's files depend on the type
    // asked for.
    std::vector<std::string> paths = EntryPaths("assets");
    if (const auto loader = loaders.find(type); loader != loaders.end())
        for (const std::string& file : FilesUnder(loader->second.folder))
            paths.push_back(PathOfFile(file, loader->second.folder));

    // "props" becomes "props/", so that "props2/a" is left out; an empty folder keeps every path.
    const std::string prefix =
        folder.empty() || folder.ends_with('/') ? std::string(folder) : std::string(folder) + '/';
    std::erase_if(paths, [&](const std::string& path) { return !path.starts_with(prefix); });
    // std::unique only drops equal neighbours, so the paths must be sorted first. Equal paths
    // arise when files differ only in their extension, which PathOfFile cuts off.
    std::ranges::sort(paths);
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
    return paths;
}

std::vector<std::string> Library::SceneNames() const {
    std::vector<std::string> names;
    for (const std::string& file : FilesUnder("scenes"))
        names.push_back(LastPart(PathOfFile(file, "scenes")));
    return names;
}

// Folders below "scenes" do not count: "scenes/forest/start.yaml" is found as "start", and of
// several files with that name the first in sorted order is used. The list is expanded once, and
// null means that no file has the name.
const Node::List* Library::FindScene(const std::string& name) {
    if (const auto known = scenes.find(name); known != scenes.end())
        return &known->second;
    for (const std::string& file : FilesUnder("scenes"))
        if (LastPart(PathOfFile(file, "scenes")) == name)
            return &(scenes[name] = expander.ExpandAll(Document(file)));
    return nullptr;
}

}
