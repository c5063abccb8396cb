/*
 * Maps a vehicle's kinds of effect to the integer ids of the base handler. Instantiation registers
 * the handlers that are set, and the calls by kind turn the kind into ids with IdsOf and forward
 * each id to EffectsHandler. Exhaust smoke is the one kind that can have several ids, one for each
 * list entry.
 */
#include "combat/effects/CarEffects.h"

#include "combat/effects/EffectHandlerBase.h"

using namespace engine;

namespace Taldorin::Effects::Impl {

void CarEffects::Describe(TypeBuilder<CarEffects>& type) {
    type.Base<EffectsHandler>();
    type.Field("_collisionHit", &CarEffects::_collisionHit);
    type.Field("_collisionCriticalHit", &CarEffects::_collisionCriticalHit);
    type.Field("_collisionLooping", &CarEffects::_collisionLooping);
    type.Field("_exhaustSmokes", &CarEffects::_exhaustSmokes);
}

// Called from EffectsHandler::OnWake once the collection is ready to take handlers.
void CarEffects::Instantiation() {
    if (_collisionHit)
        Add(GetID(EffectType::CollisionHit), _collisionHit);
    if (_collisionCriticalHit)
        Add(GetID(EffectType::CollisionCriticalHit), _collisionCriticalHit);
    if (_collisionLooping)
        Add(GetID(EffectType::CollisionLooping), _collisionLooping);
    // Exhaust ids start at 10 + 3 = 13, so two exhausts get 13 and 14, clear of the single
    // effects' 0 to 2.
    for (size_t index = 0; index < _exhaustSmokes.size(); ++index)
        Add(GetExhaustSmokeID(static_cast<int>(index)), _exhaustSmokes[index]);
}

// A single kind yields its id even if its handler was not set; the collection then treats that id
// as unknown. Without exhausts the list is empty, so nothing is played and IsPlaying answers
// false.
std::vector<int> CarEffects::IdsOf(EffectType type) const {
    if (type != EffectType::ExhaustSmoke)
        return {GetID(type)};
    std::vector<int> ids;
    for (size_t index = 0; index < _exhaustSmokes.size(); ++index)
        ids.push_back(GetExhaustSmokeID(static_cast<int>(index)));
    return ids;
}

void CarEffects::Play(EffectType type) {
    // The call is qualified because this class's own Play overloads hide those of the base that
    // take an id.
    for (const int id : IdsOf(type))
        EffectsHandler::Play(id);
}

void CarEffects::Play(EffectType type, Vec3 position) {
    for (const int id : IdsOf(type))
        EffectsHandler::Play(id, position);
}

void CarEffects::Play(EffectType type, Vec3 position, Quat rotation) {
    for (const int id : IdsOf(type))
        EffectsHandler::Play(id, position, rotation);
}

void CarEffects::Pause(EffectType type) {
    for (const int id : IdsOf(type))
        EffectsHandler::Pause(id);
}

void CarEffects::Stop(EffectType type) {
    for (const int id : IdsOf(type))
        EffectsHandler::Stop(id);
}

bool CarEffects::IsPlaying(EffectType type) const {
    return std::ranges::any_of(IdsOf(type), [this](int id) { return EffectsHandler::IsPlaying(id); });
}

int CarEffects::GetCountAlive(EffectType type) const {
    int alive = 0;
    for (const int id : IdsOf(type))
        alive += CountAlive(id);
    return alive;
}

}
