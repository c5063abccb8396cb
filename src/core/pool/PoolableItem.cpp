/*
 * Switches a pooled item's object on and off for its pool, and hands an automatic item back when
 * its work is done.
 */
#include "core/pool/PoolableItem.h"

#include "engine/scene/SceneObject.h"

using namespace engine;

namespace Taldorin::Pool::Impl {

void PoolableItem::Describe(TypeBuilder<PoolableItem>& type) {
    type.Method("Ready", &PoolableItem::Ready);
}

void PoolableItem::SetAutomaticState(bool state, Ref<Api::IPool> pool) {
    _isAutomatic = state;
    _pool = pool;
}

void PoolableItem::Enable() {
    GetOwner().SetActive(true);
    _isEnabled = true;
}

void PoolableItem::Disable() {
    GetOwner().SetActive(false);
}

void PoolableItem::Ready() {
    // Cleared first, so that the pool and the listeners already find the item not enabled.
    _isEnabled = false;
    if (_isAutomatic && _pool)
        _pool->Push(this);
    OnReady.Raise();
}

}
