#pragma once

#include "engine/particles/ParticleCloud.h"
#include "engine/scene/Component.h"

namespace engine {

/// A component that wants to know where the particles of the emitter on its own object are stopped.
class ParticleHitListener {
public:
    /// `other` is the object of the collider that was hit.
    virtual void OnParticleHit(SceneObject& other, Vec3 point) = 0;

protected:
    ~ParticleHitListener() = default;
};

/// Whether an operation also reaches the emitters on the object's active descendants.
enum class Emitters { OnlyThis, WithChildren };

/// Gives off streams of particles, scaled by its object's size. Those that are in the air when it is disabled or
/// destroyed fly on to the end of their lives.
class ParticleEmitter : public Component {
public:
    /// What becomes of the object when a run is over and its particles are gone.
    enum class Ending { Stay, Deactivate, Destroy };

    std::vector<Ref<ParticleStream>> Streams;

    /// The seconds for which a run gives off particles.
    float Duration = 0.1f;
    bool Loop = false;
    bool PlayWhenEnabled = true;

    /// Gives the streams the world's directions, however the object is turned.
    bool Level = false;
    Ending WhenDone = Ending::Stay;
    TimeBase Time = TimeBase::Game;
    Color Tint;

    static void Describe(TypeBuilder<ParticleEmitter>& type);

    /// Starts a run, or goes on with a paused one. A looping run that is under way is left alone. On an inactive
    /// object it does nothing. The first particles appear late in the frame, so the object may still be moved.
    void Play(Emitters which = Emitters::WithChildren);
    void Pause(Emitters which = Emitters::WithChildren);

    /// Gives off no more particles; those in the air live on.
    void Stop(Emitters which = Emitters::WithChildren);

    /// Playing lasts until a run ends by itself and its particles are gone, or until Pause or Stop.
    bool IsPlaying() const { return !paused && !stopped && IsAlive(Emitters::OnlyThis); }
    bool IsStopped() const { return !paused && !IsAlive(Emitters::OnlyThis); }

    /// True while there are particles, or more are to come.
    bool IsAlive(Emitters which = Emitters::WithChildren) const;

    /// The particles per second of the first stream.
    float Rate() const { return Streams.empty() ? 0 : Streams.front()->Rate; }

    const ParticleCloud& Cloud() const { return cloud; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class Particles;

    void PlayAll() { Play(); }
    void StopAll() { Stop(); }
    void ForEach(Emitters which, void (ParticleEmitter::*action)());
    void Start();
    void Hold();
    void Halt();

    void Advance(Random& random);
    void Emit(float delta, Random& random);
    Particle MakeParticle(const ParticleStream& stream, Vec3 position, Random& random) const;
    void Collide(float delta);

    ParticleCloud cloud;
    std::vector<float> owed;
    std::optional<Vec3> lastPosition;
    float runTime = 0;
    bool emitting = false;
    bool paused = false;
    bool stopped = false;
    bool busy = false;
    size_t seat = 0;
};

}
