/*
 * Play, Pause and Stop only set flags, on this emitter and if asked on those below it; the work
 * waits until the Particles system calls Advance. That moves the cloud's clock, lets Emit add what
 * fell due, tests particles against colliders and ends the run once nothing is alive. Start joins
 * the system's roster of busy emitters, and Advance or OnDisabled leaves it, with `busy` guarding
 * against doing either twice.
 */
#include "engine/particles/ParticleEmitter.h"

#include "engine/particles/Particles.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

constexpr int EmitterOrder = -600;

/// A longer move within one frame is a jump to another place, which leaves no trail.
constexpr float MaxTrailStep = 15;

float Draw(Vec2 range, Random& random) {
    return random.Range(range.x, range.y);
}

// Draws the cosine instead of the angle, which spreads directions evenly over the cone rather than
// crowding them at its axis. A Spread of {0, 60} gives cosines between 1 and 0.5.
Vec3 DrawDirection(const ParticleStream& stream, Random& random) {
    const Vec2 cosines = glm::cos(stream.Spread * DegreesToRadians);
    const float along = Draw(cosines, random);
    const float across = std::sqrt(std::max(1 - along * along, 0.0f));
    const float around = random.Range(0.0f, 2 * Pi);
    return FromToRotation(Axis::Forward, stream.Direction) *
           Vec3(across * std::cos(around), across * std::sin(around), along);
}

}

void ParticleEmitter::Describe(TypeBuilder<ParticleEmitter>& type) {
    type.Order(EmitterOrder);
    type.Field("Streams", &ParticleEmitter::Streams);
    type.Field("Duration", &ParticleEmitter::Duration);
    type.Field("Loop", &ParticleEmitter::Loop);
    type.Field("PlayWhenEnabled", &ParticleEmitter::PlayWhenEnabled);
    type.Field("Level", &ParticleEmitter::Level);
    type.Field("WhenDone", &ParticleEmitter::WhenDone);
    type.Field("Time", &ParticleEmitter::Time);
    type.Field("Tint", &ParticleEmitter::Tint);
    type.Method("Play", &ParticleEmitter::PlayAll);
    type.Method("Stop", &ParticleEmitter::StopAll);
}

void ParticleEmitter::Play(Emitters which) {
    ForEach(which, &ParticleEmitter::Start);
}

void ParticleEmitter::Pause(Emitters which) {
    ForEach(which, &ParticleEmitter::Hold);
}

void ParticleEmitter::Stop(Emitters which) {
    ForEach(which, &ParticleEmitter::Halt);
}

bool ParticleEmitter::IsAlive(Emitters which) const {
    if (emitting || cloud.IsAlive())
        return true;
    return which == Emitters::WithChildren && !GetOwner().Visit(Search::ActiveOnly, [](SceneObject& object) {
        const Ref<ParticleEmitter> emitter = object.Find<ParticleEmitter>();
        return !emitter || !emitter->IsAlive(Emitters::OnlyThis);
    });
}

void ParticleEmitter::OnEnabled() {
    if (PlayWhenEnabled)
        Start();
}

void ParticleEmitter::OnDisabled() {
    Particles& particles = GetWorld().Get<Particles>();
    if (std::exchange(busy, false))
        particles.busy.Leave(seat);
    // Adopt copies the cloud, so it has to come before Clear. Particles on another time base are
    // not handed over and vanish.
    if (cloud.IsAlive() && Time == TimeBase::Game)
        particles.Adopt(cloud, Tint);
    cloud.Clear();
    emitting = paused = false;
}

void ParticleEmitter::ForEach(Emitters which, void (ParticleEmitter::*action)()) {
    (this->*action)();
    if (which == Emitters::OnlyThis)
        return;
    // The search starts at the children so as not to reach this emitter again: a second Start
    // would restart the run that the first had just resumed.
    for (SceneObject* child : GetOwner().Children())
        for (const Ref<ParticleEmitter> emitter : child->FindAllInChildren<ParticleEmitter>())
            (*emitter.*action)();
}

void ParticleEmitter::Start() {
    // The order matters: an inactive emitter stays paused, and a paused one resumes with its run
    // time intact. A single run under way starts over.
    if (!IsRunning() || std::exchange(paused, false) || (emitting && Loop))
        return;
    emitting = true;
    stopped = false;
    runTime = 0;
    // Otherwise the new run would lay a trail from where the last one ended.
    lastPosition.reset();
    if (!std::exchange(busy, true))
        GetWorld().Get<Particles>().busy.Join(*this, seat);
}

void ParticleEmitter::Hold() {
    // With nothing alive the flag stays off, or the next Play would merely clear it and start no
    // run.
    paused = IsAlive(Emitters::OnlyThis);
}

void ParticleEmitter::Halt() {
    emitting = paused = false;
    stopped = true;
}

void ParticleEmitter::Advance(Random& random) {
    const float delta = GetClock().Delta(Time);
    if (paused || delta <= 0)
        return;
    cloud.time += delta;
    cloud.layer = GetOwner().Layer();
    if (emitting)
        Emit(delta, random);
    if (std::ranges::any_of(Streams, [](Ref<ParticleStream> stream) { return stream && stream->StoppedBy.bits; }))
        Collide(delta);
    // A hit listener may have disabled the emitter during Collide, which clears `busy`. Endings
    // that affect the object also wait for the emitters below it.
    if (!busy || IsAlive(WhenDone == Ending::Stay ? Emitters::OnlyThis : Emitters::WithChildren))
        return;

    // Done before the object changes, so that OnDisabled finds no seat to leave and no particles
    // to hand over.
    busy = false;
    GetWorld().Get<Particles>().busy.Leave(seat);
    cloud.Clear();
    if (WhenDone == Ending::Deactivate)
        GetOwner().SetActive(false);
    else if (WhenDone == Ending::Destroy)
        GetOwner().Destroy();
}

void ParticleEmitter::Emit(float delta, Random& random) {
    const Vec3 position = GetTransform().Position();
    Vec3 travel = position - lastPosition.value_or(position);
    if (Length(travel) > MaxTrailStep)
        travel = Vec3(0);
    lastPosition = position;

    owed.resize(Streams.size());
    bool waiting = false;
    for (size_t index = 0; index < Streams.size(); ++index) {
        const ParticleStream* stream = Streams[index].Get();
        // A stream still to come keeps the run open beyond Duration. With Duration 0.1 and Delay
        // 0.5, the run lasts until the frame that reaches 0.5, in which the burst goes off.
        if (!stream || stream->Delay >= runTime + delta) {
            waiting = waiting || stream;
            continue;
        }
        for (int count = stream->Delay >= runTime ? stream->Burst : 0; count > 0; --count)
            cloud.Add(MakeParticle(*stream, position, random));

        // Each is placed where and when within the frame it fell due, so that fast emitters leave an even trail.
        const float due = stream->Rate * delta + stream->RatePerMetre * Length(travel);
        // The fraction left over carries into the next frame. With 0.5 owed and 2 due, the total
        // of 2.5 gives two particles, 0.75 and 0.25 of a frame ago, and leaves 0.5.
        for (owed[index] += due; owed[index] >= 1; --owed[index]) {
            const float earlier = Clamp01(Ratio(owed[index] - 1, due));
            Particle particle = MakeParticle(*stream, position - travel * earlier, random);
            particle.born -= delta * earlier;
            cloud.Add(particle);
        }
    }

    runTime += delta;
    if (runTime >= Duration && !waiting) {
        runTime = 0;
        emitting = Loop;
    }
}

Particle ParticleEmitter::MakeParticle(const ParticleStream& stream, Vec3 position, Random& random) const {
    Particle particle{&stream, cloud.time, Draw(stream.Life, random)};
    particle.start = stream.Offset + stream.Radius * random.InsideUnitSphere();
    particle.velocity = DrawDirection(stream, random);
    particle.velocity *= Draw(stream.Speed, random);
    particle.size = Draw(stream.Size, random);
    particle.angle = Draw(stream.Angle, random);
    particle.spin = Draw(stream.Spin, random);
    particle.brightness = Draw(stream.Brightness, random);
    // Attached particles stay in the emitter's space. Loose ones are fixed in the world at birth,
    // and `scale` also applies to their pull later on; it is the length of the object's first
    // axis.
    if (!stream.Attached) {
        particle.scale = Length(Vec3(GetTransform().Matrix()[0]));
        const glm::mat3 axes = Level ? glm::mat3(particle.scale) : glm::mat3(GetTransform().Matrix());
        particle.start = position + axes * particle.start;
        particle.velocity = axes * particle.velocity;
    }
    return particle;
}

void ParticleEmitter::Collide(float delta) {
    // The size is read afresh each round because a listener may disable the emitter and so empty
    // the list.
    for (size_t index = 0; index < cloud.particles.size(); ++index) {
        Particle& particle = cloud.particles[index];
        const float age = cloud.time - particle.born;
        if (!particle.stream->StoppedBy.bits || particle.stream->Attached || age >= particle.life)
            continue;
        // Tests the stretch flown in this frame, so that a fast particle cannot skip a thin
        // collider; the limit at 0 keeps a newborn from starting before its birth.
        const auto hit = GetWorld().Get<Physics>().CastLine(particle.PositionAt(std::max(age - delta, 0.0f)),
                                                            particle.PositionAt(age), particle.stream->StoppedBy);
        if (!hit)
            continue;
        particle.life = 0;
        if (const Ref<ParticleHitListener> listener = GetOwner().Find<ParticleHitListener>())
            Guarded(listener.GetHandle().Resolve(),
                    [&] { listener->OnParticleHit(hit->collider->GetOwner(), hit->point); });
    }
}

}
