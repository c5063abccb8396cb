#pragma once

#include "core/pool/IPool.h"
#include "engine/scene/Component.h"

namespace Taldorin::Pool::Impl {

/// What pools of every kind share: their events, which content can listen to, and their debugging messages.
class PoolBase : public engine::Component, public Api::IPool {
public:
    Api::OnInstantiatedEvent OnInstantiatedEvent;
    Api::OnCleanedEvent OnCleanedEvent;
    Api::OnPoppedEvent OnPoppedEvent;
    Api::OnPushedEvent OnPushedEvent;
    Api::OnDebugStateChangedEvent OnDebugStateChangedEvent;

    static void Describe(engine::TypeBuilder<PoolBase>& type);

    virtual int AliveCount() const = 0;

    /// A pool that has no place for its items gives none.
    Api::ItemRef Pop(engine::Vec3 position) override;
    Api::ItemRef Pop(engine::Vec3 position, bool handleAutomatic) override;
    Api::ItemRef Pop(engine::Vec3 position, engine::Quat rotation) override;
    Api::ItemRef Pop(engine::Vec3 position, engine::Quat rotation, bool handleAutomatic) override;
    using Api::IPool::Pop;

    void SetDebug(bool debugState) override;

    /// Only while debugging.
    void DebugLog(std::string_view message) const;

    /// An empty object that carries only an item, for a pool without a template or without idle items.
    Api::ItemRef HandleNullPrefab() const;

protected:
    virtual Api::ItemRef ReturnNewItem() = 0;
    virtual void Clean() = 0;
    void OnDestroyed() override { Clean(); }

    void Instantiated() { OnInstantiatedEvent.Raise(); }
    void Cleaned() { OnCleanedEvent.Raise(); }
    void Popped(Api::ItemRef item);
    void Pushed(Api::ItemRef item);
    void DebugStateChanged(bool state) { OnDebugStateChangedEvent.Raise(state); }

    bool _isDebugging = false;
};

}
