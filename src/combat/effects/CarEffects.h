#pragma once

#include "combat/effects/EffectsHandler.h"

namespace Taldorin::Effects::Impl {

/// A vehicle's effects: a collision hit, a critical hit, a looping collision and its exhaust smokes.
class CarEffects : public EffectsHandler {
public:
    enum class EffectType { CollisionHit, CollisionCriticalHit, CollisionLooping, ExhaustSmoke };

    static constexpr int BaseExhaustID = 10;

    engine::Ref<EffectHandlerBase> _collisionHit;
    engine::Ref<EffectHandlerBase> _collisionCriticalHit;
    engine::Ref<EffectHandlerBase> _collisionLooping;
    std::vector<engine::Ref<EffectHandlerBase>> _exhaustSmokes;

    static void Describe(engine::TypeBuilder<CarEffects>& type);

    engine::Ref<EffectHandlerBase> CollisionHit() const { return _collisionHit; }
    engine::Ref<EffectHandlerBase> CollisionCriticalHit() const { return _collisionCriticalHit; }
    engine::Ref<EffectHandlerBase> CollisionLooping() const { return _collisionLooping; }
    const std::vector<engine::Ref<EffectHandlerBase>>& ExhaustSmokes() const { return _exhaustSmokes; }

    /// The exhaust smokes act on every exhaust, the others on their own id.
    void Play(EffectType type);
    void Play(EffectType type, engine::Vec3 position);
    void Play(EffectType type, engine::Vec3 position, engine::Quat rotation);
    void Pause(EffectType type);
    void Stop(EffectType type);

    /// For the exhaust smokes: whether any plays, and how many copies live over all exhausts.
    bool IsPlaying(EffectType type) const;
    int GetCountAlive(EffectType type) const;

    static int GetExhaustSmokeID(int index) {
        return BaseExhaustID + static_cast<int>(EffectType::ExhaustSmoke) + index;
    }
    static int GetID(EffectType type) { return static_cast<int>(type); }
    static EffectType GetEffectType(int id) { return static_cast<EffectType>(id); }

protected:
    void Instantiation() override;

private:
    /// The ids that a kind acts on.
    std::vector<int> IdsOf(EffectType type) const;
};

}
