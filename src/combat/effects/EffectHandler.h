#pragma once

#include "combat/effects/EffectHandlerBase.h"
#include "combat/effects/IEffect.h"

namespace Taldorin::Effects::Impl {

/// Plays one effect object, which it moves to where the effect is wanted. It counts as playing until it is paused
/// or stopped, whether or not particles remain.
class EffectHandler : public EffectHandlerBase {
public:
    engine::Ref<engine::SceneObject> _effectGO;

    static void Describe(engine::TypeBuilder<EffectHandler>& type);

    int ID() const override { return _id; }
    bool IsPlaying() const override { return _isPlaying; }
    int CountAlive() const override { return _isPlaying ? 1 : 0; }
    void Instantiation(int id) override { _id = id; }
    void Play() override;
    void Play(engine::Vec3 position) override;
    void Play(engine::Vec3 position, engine::Quat rotation) override;
    void Pause() override;
    void Stop() override;

protected:
    void OnWake() override;

private:
    bool HasEffect() const;

    engine::Ref<Api::IEffect> _effect;
    bool _isPlaying = false;
};

}
