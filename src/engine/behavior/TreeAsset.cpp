/*
 * Turns the nodes of a tree file into tasks. BuildTask finds a type by name, creates the task,
 * reads its fields and calls itself for the children. Build walks the root node anew on each call,
 * so no two callers share a task.
 */
#include "engine/behavior/TreeAsset.h"

#include "engine/behavior/Composite.h"
#include "engine/behavior/Decorator.h"
#include "engine/content/ContentReader.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

/// An entry is a task's name alone, or a map of its name to its fields.
std::unique_ptr<Task> BuildTask(World& world, const Node& entry) {
    if (!entry.IsText() && !(entry.IsMap() && entry.Entries().size() == 1))
        entry.Fail("a task is written as its name, or as a map of its name to its fields");
    const std::string& name = entry.IsText() ? entry.Text() : entry.Entries()[0].first;
    const Node fields = entry.IsText() ? Node() : entry.Entries()[0].second;

    const TypeInfo* type = world.Types().Find(name);
    // A type that cannot be constructed ends in the same error as an unknown name.
    std::unique_ptr<Object> made = type && type->construct ? type->Create() : nullptr;
    auto* task = dynamic_cast<Task*>(made.get());
    if (!task)
        entry.Fail(fmt::format("'{}' is no behaviour task", name));
    // `made` gives up the object only after the cast has succeeded; on failure it still deletes
    // it.
    std::unique_ptr<Task> built(task);
    made.release();
    built->SetDescription(*type);

    // The child entries are tasks rather than plain fields, so they are held back here and built
    // below.
    ContentReader(world).ReadFields(*built, fields.Without("children").Without("child"));
    if (auto* composite = dynamic_cast<Composite*>(built.get())) {
        if (!fields.Has("children"))
            entry.Fail(fmt::format("{} needs children", name));
        for (const Node& child : fields["children"].Items())
            composite->Add(BuildTask(world, child));
    } else if (auto* decorator = dynamic_cast<Decorator*>(built.get())) {
        if (!fields.Has("child"))
            entry.Fail(fmt::format("{} needs a child", name));
        decorator->SetChild(BuildTask(world, fields["child"]));
    } else if (fields.Has("children") || fields.Has("child")) {
        entry.Fail(fmt::format("{} takes no children", name));
    }
    return built;
}

}

TreeAsset::TreeAsset(World& world, Node document) : world(world), root(document["root"]) {
    document.AllowKeys({"variables", "root"});
    if (!root)
        document.Fail("a tree needs a root");
    for (const auto& [name, declaration] : document["variables"].Entries())
        variables[name] = Variable::Read(declaration);
    // The result is dropped: this trial build brings mistakes to light at load, not at the first
    // binding.
    Build();
}

std::unique_ptr<Task> TreeAsset::Build() const {
    return BuildTask(world, root);
}

}
