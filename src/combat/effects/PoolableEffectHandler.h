#pragma once

#include "combat/effects/EffectHandlerBase.h"
#include "combat/effects/IEffect.h"
#include "core/pool/IPool.h"

#include <deque>

namespace Taldorin::Pool::Impl {
class PoolBase;
}

namespace Taldorin::Effects::Impl {

class PoolableEffect;

/// Plays pooled copies of one effect, each of which goes back to the pool when its particles are gone. Copies are
/// taken to end in the order in which they started.
class PoolableEffectHandler : public EffectHandlerBase {
public:
    struct Container {
        engine::Ref<Api::IEffect> Effect;
        Pool::Api::ItemRef PoolableItem;
    };

    engine::Ref<Pool::Impl::PoolBase> _pool;
    engine::Ref<PoolableEffect> _prefab;
    int _capacity = 4;
    bool _resizable = true;

    static void Describe(engine::TypeBuilder<PoolableEffectHandler>& type);

    int ID() const override { return _id; }
    bool IsPlaying() const override;
    int CountAlive() const override;
    void Instantiation(int id) override;
    void Play() override { Play(engine::Vec3(0), engine::Quat()); }
    void Play(engine::Vec3 position) override { Play(position, engine::Quat()); }
    void Play(engine::Vec3 position, engine::Quat rotation) override;
    void Pause() override;
    void Stop() override;

private:
    void OnItemReady();

    std::deque<Container> _queue;
};

}
