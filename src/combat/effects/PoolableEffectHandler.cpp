/*
 * Plays an effect by taking a copy from a pool, posing it and queueing it until it reports ready.
 * Play adds at the back and OnItemReady removes at the front, so the queue keeps the copies in
 * starting order.
 */
#include "combat/effects/PoolableEffectHandler.h"

#include "combat/effects/PoolableEffect.h"
#include "core/pool/PoolBase.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

namespace Taldorin::Effects::Impl {

void PoolableEffectHandler::Describe(TypeBuilder<PoolableEffectHandler>& type) {
    type.Field("_pool", &PoolableEffectHandler::_pool);
    type.Field("_prefab", &PoolableEffectHandler::_prefab);
    type.Field("_capacity", &PoolableEffectHandler::_capacity);
    type.Field("_resizable", &PoolableEffectHandler::_resizable);
}

void PoolableEffectHandler::Instantiation(int id) {
    _id = id;
    _queue.clear();
    if (_pool)
        _pool->Instantiation(Pool::Api::ItemRef(_prefab.Get()), _capacity, _resizable);
}

// Looks at the oldest entry alone, whereas CountAlive goes through the whole queue.
bool PoolableEffectHandler::IsPlaying() const {
    return !_queue.empty() && _queue.front().Effect && _queue.front().Effect->IsAlive();
}

int PoolableEffectHandler::CountAlive() const {
    return static_cast<int>(
        std::ranges::count_if(_queue, [](const Container& entry) { return entry.Effect && entry.Effect->IsAlive(); }));
}

// Calls Play on the effects already queued too, including those that Pause was called on, before
// it takes a new copy.
void PoolableEffectHandler::Play(Vec3 position, Quat rotation) {
    for (const Container& entry : _queue)
        if (entry.Effect)
            entry.Effect->Play();
    if (!_pool)
        return;
    const Pool::Api::ItemRef item = _pool->Pop(true);
    if (!item)
        return;
    item->OnReady.Add(this, &PoolableEffectHandler::OnItemReady);
    const Ref<Api::IEffect> effect = item->ItemObject().Find<Api::IEffect>();
    if (effect) {
        effect->EffectTransform().SetPose(position, rotation);
        effect->Play();
    }
    // Queued even when no effect was found, because OnItemReady removes one entry for each ready
    // signal; this is why the other methods test Effect.
    _queue.push_back({effect, item});
}

void PoolableEffectHandler::Pause() {
    for (const Container& entry : _queue)
        if (entry.Effect)
            entry.Effect->Pause();
}

void PoolableEffectHandler::Stop() {
    for (const Container& entry : _queue)
        if (entry.Effect)
            entry.Effect->Stop();
}

// The signal does not say which item is ready, so the front entry is taken to be the one. This
// holds only while copies end in starting order.
void PoolableEffectHandler::OnItemReady() {
    if (_queue.empty())
        return;
    // Play subscribes each time it takes an item, so one that comes round again could otherwise
    // hold this handler twice.
    if (const Pool::Api::ItemRef oldest = _queue.front().PoolableItem)
        oldest->OnReady.Remove(this, &PoolableEffectHandler::OnItemReady);
    _queue.pop_front();
}

}
