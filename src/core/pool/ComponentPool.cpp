/*
 * Keeps idle items in a queue: Instantiation fills it with copies of the template, Pop takes the
 * oldest and enables it, and Push resets, disables and appends it. An item that is out is not in
 * the queue, so the pool has no hold on it until it is pushed back. Waiting items can vanish from
 * outside, so counting and dequeuing skip references that are gone.
 */
#include "core/pool/ComponentPool.h"

#include "engine/scene/World.h"

using namespace engine;

namespace Taldorin::Pool::Impl {

void ComponentPool::Describe(TypeBuilder<ComponentPool>& type) {
    type.Base<PoolBase>();
}

int ComponentPool::Count() const {
    return static_cast<int>(std::ranges::count_if(_queue, [](const Api::ItemRef& item) { return bool(item); }));
}

int ComponentPool::AliveCount() const {
    return static_cast<int>(
        std::ranges::count_if(_queue, [](const Api::ItemRef& item) { return item && item->IsAlive(); }));
}

void ComponentPool::Instantiation(Api::ItemRef template_, int capacity, bool resizable) {
    Instantiation(template_, capacity, resizable, DefaultUsePoolAsParent, DefaultDebugState);
}

void ComponentPool::Instantiation(Api::ItemRef template_, int capacity, bool resizable, bool debugState) {
    Instantiation(template_, capacity, resizable, DefaultUsePoolAsParent, debugState);
}

void ComponentPool::Instantiation(Api::ItemRef template_, int capacity, bool resizable, bool usePoolAsParent,
                                  bool debugState) {
    // Destroys only the queued copies of an earlier call; items that are out stay with their
    // callers.
    Clean();
    prefab = template_;
    _isDebugging = debugState;
    _capacity = capacity;
    _resizable = resizable;
    _usePoolAsParent = usePoolAsParent;
    DebugStateChanged(debugState);
    if (!prefab)
        DebugLog("Prefab can't be null, will be handled by instantiated a empty gameobject with a PoolableItem script "
                 "on it");
    // Must come before the loop below, which would otherwise make no items: a capacity of 0 or -3
    // becomes 2.
    if (_capacity <= 0) {
        _capacity = DefaultCapacity;
        DebugLog(
            fmt::format("Capacity is lower or equal then 0, so it's set to the default value of {}", DefaultCapacity));
    }
    for (int item = 0; item < _capacity; ++item)
        Push(ReturnNewItem());
}

Api::ItemRef ComponentPool::Pop(bool handleAutomatic) {
    // With capacity 2 and both items out, the third pop queues a new item, raises the capacity to
    // 3 and takes that item straight out again below.
    if (_resizable && Count() == 0) {
        Push(ReturnNewItem());
        ++_capacity;
    }
    const Api::ItemRef item = Dequeue();
    if (!item)
        return HandleNullPrefab();
    // Set before enabling, so the item already knows its pool when it starts.
    if (handleAutomatic)
        item->SetAutomaticState(true, this);
    item->Enable();
    return item;
}

Api::ItemRef ComponentPool::Pop(Vec3 position, bool handleAutomatic) {
    const Api::ItemRef item = Pop(handleAutomatic);
    item->ItemTransform().SetPosition(position);
    return item;
}

Api::ItemRef ComponentPool::Pop(Vec3 position, Quat rotation, bool handleAutomatic) {
    const Api::ItemRef item = Pop(position, handleAutomatic);
    item->ItemTransform().SetRotation(rotation);
    return item;
}

void ComponentPool::Push(Api::ItemRef item) {
    if (!item) {
        LogError("{} was given an item that is gone", LogName());
        return;
    }
    item->ResetState();
    item->Disable();
    _queue.push_back(item);
}

Api::ItemRef ComponentPool::ReturnNewItem() {
    const Ref<Transform> parent = _usePoolAsParent ? Ref(GetTransform()) : nullptr;
    if (!prefab) {
        const Api::ItemRef item = HandleNullPrefab();
        if (parent)
            item->ItemObject().SetParent(parent, Keep::LocalPose);
        return item;
    }
    const SceneObject& original = prefab->ItemObject();
    SceneObject& copy = GetWorld().Spawn(original, parent);
    // The copy's item is the component that stands where the template's does.
    const auto& components = original.Components();
    // Compares interface pointers to find the template's item among its components. If it is the
    // third, the offset is 2 and the copy's component at 2 is taken, which relies on the copy
    // keeping the order.
    const auto place = std::ranges::find_if(components, [&](const auto& each) {
        return dynamic_cast<const Api::IPoolableItem*>(each.get()) == prefab.Get();
    });
    return dynamic_cast<Api::IPoolableItem*>(copy.Components().at(place - components.begin()).get());
}

void ComponentPool::Clean() {
    for (const Api::ItemRef& item : _queue)
        if (item)
            item->ItemObject().Destroy();
    _queue.clear();
}

Api::ItemRef ComponentPool::Dequeue() {
    while (!_queue.empty()) {
        const Api::ItemRef item = _queue.front();
        _queue.pop_front();
        // An object marked for destruction can still be reached through its reference, so both
        // tests are needed. Entries that fail are dropped for good.
        if (item && !item->ItemObject().IsBeingDestroyed())
            return item;
    }
    return nullptr;
}

}
