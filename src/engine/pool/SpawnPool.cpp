/*
 * Lends out copies of templates and takes them back for reuse. OnWake fills idle queues in
 * advance, Spawn moves a copy from its template's queue to the record of spawned ones, and Despawn
 * moves it back. The queues are keyed by the template's handle id. A system of the world lists the
 * pools for lookup by name.
 */
#include "engine/pool/SpawnPool.h"

#include "engine/scene/World.h"

namespace engine {

void SpawnPool::Stock::Describe(TypeBuilder<Stock>& type) {
    type.Field("Template", &Stock::Template);
    type.Field("Count", &Stock::Count);
}

void SpawnPool::Describe(TypeBuilder<SpawnPool>& type) {
    type.Order(-500);
    type.Field("PoolName", &SpawnPool::PoolName);
    type.Field("Preload", &SpawnPool::Preload);
}

SceneObject& SpawnPool::Spawn(const SceneObject& original) {
    const Id templateId = original.GetHandle().Id();
    auto& idle = idleByTemplate[templateId];
    Ref<SceneObject> copy;
    // The step drops the front entry whether it was taken or was dead, so a copy that is handed
    // out leaves the queue.
    for (; !idle.empty() && !copy; idle.pop_front())
        if (idle.front() && !idle.front()->IsBeingDestroyed())
            copy = idle.front();

    if (copy) {
        const Transform& pose = original.GetTransform();
        // A preloaded copy still hangs under the inactive store, where activating it would not
        // wake it.
        if (copy->Parent() != GetOwner())
            copy->SetParent(GetTransform(), Keep::LocalPose);
        copy->GetTransform().SetLocalPosition(pose.LocalPosition());
        copy->GetTransform().SetLocalRotation(pose.LocalRotation());
        copy->GetTransform().SetLocalScale(pose.LocalScale());
    } else {
        copy = GetWorld().Spawn(original, GetTransform());
    }
    spawned[copy.GetHandle().Id()] = templateId;
    copy->SetActive(true);
    return *copy;
}

void SpawnPool::Despawn(SceneObject& object) {
    // Taking the record out means that a second call for the same copy finds none and cannot queue
    // it twice.
    const auto entry = spawned.extract(object.GetHandle().Id());
    object.SetActive(false);
    if (entry)
        idleByTemplate[entry.mapped()].emplace_back(object);
}

void SpawnPool::OnWake() {
    std::vector<Ref<SpawnPool>>& pools = GetWorld().Get<SpawnPools>().pools;
    EraseAbsent(pools);
    pools.emplace_back(this);

    // Under an inactive parent the copies do not wake.
    SceneObject& store = GetWorld().CreateObject("Preloaded", GetTransform());
    store.SetActive(false);
    for (const Stock& stock : Preload) {
        for (int made = 0; made < stock.Count; ++made) {
            SceneObject& copy = GetWorld().Spawn(*stock.Template, store.GetTransform());
            copy.SetActive(false);
            idleByTemplate[stock.Template.GetHandle().Id()].emplace_back(copy);
        }
    }
}

SpawnPool& SpawnPools::Named(std::string_view name) const {
    // Searched from the back, as OnWake appends; a pool that is gone tests false and is skipped.
    const auto found =
        std::find_if(pools.rbegin(), pools.rend(), [&](Ref<SpawnPool> pool) { return pool && pool->PoolName == name; });
    if (found == pools.rend())
        throw std::runtime_error(fmt::format("there is no pool named '{}'", name));
    return **found;
}

}
