/*
 * Supplies what pools share: events described for content, a debug switch with its messages, and a
 * fallback item. Derived classes call the event raisers themselves, and override the positional
 * Pop defaults, as ComponentPool does, to give real items.
 */
#include "core/pool/PoolBase.h"

#include "core/pool/PoolableItem.h"
#include "engine/scene/World.h"

using namespace engine;

namespace Taldorin::Pool::Impl {

void PoolBase::Describe(TypeBuilder<PoolBase>& type) {
    type.Field("OnInstantiatedEvent", &PoolBase::OnInstantiatedEvent);
    type.Field("OnCleanedEvent", &PoolBase::OnCleanedEvent);
    type.Field("OnPoppedEvent", &PoolBase::OnPoppedEvent);
    type.Field("OnPushedEvent", &PoolBase::OnPushedEvent);
    type.Field("OnDebugStateChangedEvent", &PoolBase::OnDebugStateChangedEvent);
    type.Method("SetDebug", &PoolBase::SetDebug);
}

Api::ItemRef PoolBase::Pop(Vec3 /*position*/) {
    return nullptr;
}

Api::ItemRef PoolBase::Pop(Vec3 /*position*/, bool /*handleAutomatic*/) {
    return nullptr;
}

Api::ItemRef PoolBase::Pop(Vec3 /*position*/, Quat /*rotation*/) {
    return nullptr;
}

Api::ItemRef PoolBase::Pop(Vec3 /*position*/, Quat /*rotation*/, bool /*handleAutomatic*/) {
    return nullptr;
}

// The flag changes before the event goes out, so a listener that calls DebugLog already gets the
// new state.
void PoolBase::SetDebug(bool debugState) {
    _isDebugging = debugState;
    DebugStateChanged(debugState);
}

void PoolBase::DebugLog(std::string_view message) const {
    if (_isDebugging)
        LogInfo("<color=green>{}</color> - <b>{}</b>", LogName(), message);
}

// The object is made without a parent; ComponentPool::ReturnNewItem attaches it to the pool where
// that is wanted.
Api::ItemRef PoolBase::HandleNullPrefab() const {
    return &GetWorld().CreateObject("PoolableItem").Add<PoolableItem>();
}

void PoolBase::Popped(Api::ItemRef item) {
    // An absent item still raises the event, with a null object, so listeners have to allow for
    // null.
    OnPoppedEvent.Raise(item ? Ref(item->ItemObject()) : nullptr);
}

void PoolBase::Pushed(Api::ItemRef item) {
    OnPushedEvent.Raise(item ? Ref(item->ItemObject()) : nullptr);
}

}
