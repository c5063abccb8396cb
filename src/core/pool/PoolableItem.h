#pragma once

#include "core/pool/IPool.h"
#include "engine/scene/Component.h"

namespace Taldorin::Pool::Impl {

/// The plain pooled item: its object is active while it is out. Subclasses call Ready when their work is done, and
/// say whether they are still alive.
class PoolableItem : public engine::Component, public Api::IPoolableItem {
public:
    static void Describe(engine::TypeBuilder<PoolableItem>& type);

    engine::SceneObject& ItemObject() const override { return GetOwner(); }
    engine::Transform& ItemTransform() const override { return GetTransform(); }
    engine::Ref<Api::IPool> Pool() const override { return _pool; }
    bool IsAutomatic() const override { return _isAutomatic; }
    bool IsEnabled() const override { return _isEnabled; }
    bool IsAlive() const override { return _isAlive; }

    void SetAutomaticState(bool state, engine::Ref<Api::IPool> pool) override;

    /// Forgets the pool, but not whether the item is automatic.
    void ResetState() override { _pool = nullptr; }
    void Enable() override;
    void Disable() override;

    /// An automatic item goes back to its pool, and then tells that it is ready.
    void Ready() override;

protected:
    engine::Ref<Api::IPool> _pool;
    bool _isAutomatic = false;
    bool _isEnabled = false;
    bool _isAlive = false;
};

}
