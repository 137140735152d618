/*
 * Emits particles, moves them and queues each as a card that faces the camera. A round lasts for
 * `Duration`: it opens with a burst and goes on at a steady rate, and a looping emitter then
 * begins another. Each step moves the living particles, removes the expired and then emits.
 * Particles are stored in world space or in the object's space, and emission, gravity, bounds and
 * drawing must all agree on which.
 */
#include "engine/render/ParticleEmitter.h"

#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/render/Sprite.h"
#include "engine/render/detail/DrawQueue.h"

namespace Engine {
namespace {

constexpr float EarthGravity = 9.81f;

/// Apart from the game's stream, so that effects never change what happens.
RandomStream& Dice() {
    static RandomStream stream;
    return stream;
}

float Draw(ParticleEmitter::Range range) {
    return Dice().Range(range.Low, range.High);
}

Vec3 DirectionInCone(float spread) {
    // Drawing the cosine evenly spreads directions evenly over the cone's cap, where drawing the
    // angle would crowd the middle. A spread of 60 gives 0.5 to 1, and 0 gives straight ahead.
    const float forward = Dice().Range(std::cos(spread * Math::DegToRad), 1.0f);
    const float sideways = std::sqrt(std::max(1 - forward * forward, 0.0f));
    const float turn = Dice().Range(0.0f, 2 * Math::Pi);
    return {std::cos(turn) * sideways, std::sin(turn) * sideways, forward};
}

// A particle has a single size, so an uneven scale is averaged; mirrored axes count as positive.
float MeanScale(const SceneObject& object) {
    const Vec3 scale = object.WorldScale();
    return (std::abs(scale.x) + std::abs(scale.y) + std::abs(scale.z)) / 3;
}

const Texture& SoftSpot() {
    static const Ref<Texture> spot = [] {
        constexpr int Side = 32;
        constexpr float SolidShare = 0.35f;
        Bitmap picture(Side, Side);
        for (int y = 0; y < Side; ++y) {
            for (int x = 0; x < Side; ++x) {
                // Pixel centres are mapped to -1 to 1, so the distance is 0 in the middle and 1 at
                // the edge of the circle.
                const float distance = (Vec2(x + 0.5f, y + 0.5f) * (2.0f / Side) - Vec2::One).Length();
                picture.Set(x, y, {1, 1, 1, Math::SmoothStep(1, 0, Math::InverseLerp(SolidShare, 1, distance))});
            }
        }
        return Texture::Create("Soft spot", std::move(picture));
    }();
    return *spot;
}

}  // namespace

template <class Action>
void ParticleEmitter::ForEach(WithChildren children, Action action) {
    if (children == WithChildren::No || Object().ChildCount() == 0) return action(*this);
    for (const Ref<ParticleEmitter>& emitter : GetComponentsInChildren<ParticleEmitter>()) action(*emitter);
}

void ParticleEmitter::Play(WithChildren children) {
    ForEach(children, [](ParticleEmitter& emitter) {
        // A looping emitter that already runs is left alone, while a one-shot starts its round
        // again. That also clears a pending start, so the burst does not come twice.
        if (emitter.IsActiveAndEnabled() && !(emitter.emitting && emitter.Looping)) emitter.StartRound();
    });
}

void ParticleEmitter::Stop(WithChildren children) {
    // Living particles stay and age out; only new ones, and a burst still pending, are called off.
    ForEach(children, [](ParticleEmitter& emitter) { emitter.emitting = emitter.startPending = false; });
}

void ParticleEmitter::Clear(WithChildren children) {
    ForEach(children, [](ParticleEmitter& emitter) { emitter.particles.clear(); });
}

void ParticleEmitter::Simulate(float seconds, WithChildren children) {
    ForEach(children, [seconds](ParticleEmitter& emitter) { emitter.Advance(seconds); });
}

void ParticleEmitter::Emit(int count) {
    // In world space a particle takes the object's pose and scale at birth and is then independent
    // of it. In local space both are applied when drawing instead.
    const Matrix birthplace = InWorldSpace ? WorldMatrix(Object()) : Matrix{};
    const float scale = InWorldSpace ? MeanScale(Object()) : 1;
    const bool spins = Spin.Low != 0 || Spin.High != 0;
    // Particles over the limit are dropped, not put off.
    for (int i = 0; i < count && ParticleCount() < MaxParticles; ++i) {
        particles.push_back({.Position = birthplace.Point(Dice().InUnitSphere() * Radius),
                             .Velocity = birthplace.Vector(DirectionInCone(Spread) * Draw(Speed)),
                             .Lifetime = Draw(Lifetime),
                             .Size = Draw(Size) * scale,
                             .Angle = spins ? Dice().Range(0.0f, 360.0f) : 0,
                             .Spin = Draw(Spin)});
    }
}

void ParticleEmitter::WhenEnabled() {
    Renderer::WhenEnabled();
    // A pooled effect is often put in its place only after it is enabled, so its first burst waits for the frame's end.
    emitting = startPending = PlaysWhenEnabled;
}

void ParticleEmitter::AfterFrame() {
    if (IsPlaying()) Advance(Time::Delta());
}

void ParticleEmitter::WhenDisabled() {
    Renderer::WhenDisabled();
    // Leaves nothing behind, so an effect that is enabled again begins empty.
    Stop(WithChildren::No);
    Clear(WithChildren::No);
}

void ParticleEmitter::StartRound() {
    emitting = true;
    startPending = false;
    roundTime = 0;
    Emit(Burst);
}

void ParticleEmitter::Advance(float seconds) {
    // Must come before the particles move, so a pending burst takes part in this step.
    if (startPending) StartRound();
    Vec3 pull = Vec3::Down * (Gravity * EarthGravity * seconds);
    // Velocities are in the object's space here, so the world's down has to be turned into it.
    if (!InWorldSpace) pull = Object().DirectionToLocal(pull);
    // Exponential, so drag alone does not depend on the step: two steps of half a second keep the
    // same share as one of a second.
    const float keptSpeed = std::exp(-Drag * seconds);
    for (Particle& particle : particles) {
        particle.Velocity = (particle.Velocity + pull) * keptSpeed;
        particle.Position += particle.Velocity * seconds;
        particle.Angle += particle.Spin * seconds;
        particle.Age += seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
    if (emitting) EmitOver(seconds);
}

void ParticleEmitter::EmitOver(float seconds) {
    // The fraction is carried over: a rate of 10 and steps of 0.25 s owe 2.5, so 2 are emitted,
    // then 3. A one-shot counts only the time left in its round.
    owed += Rate * (Looping ? seconds : std::min(seconds, Duration - roundTime));
    const int due = Math::FloorToInt(owed);
    owed -= static_cast<float>(due);
    Emit(due);

    roundTime += seconds;
    if (roundTime < Duration) return;
    emitting = false;
    // Begins from zero with a new burst; time past the end is dropped, so one step starts at most
    // one further round.
    if (Looping) StartRound();
}

Matrix ParticleEmitter::ParticleSpace() const {
    return InWorldSpace ? Matrix{} : WorldMatrix(Object());
}

Bounds ParticleEmitter::WorldBounds() const {
    if (particles.empty()) return {Object().Position(), Vec3::Zero};
    Bounds bounds{particles.front().Position, Vec3::Zero};
    // A square turned by 45 degrees reaches 1.41 times its side, so twice the size gives it room.
    for (const Particle& particle : particles) bounds.Encapsulate({particle.Position, Vec3::One * (2 * particle.Size)});
    return ParticleSpace().Box(bounds);
}

void ParticleEmitter::Submit(Detail::DrawQueue& queue) const {
    if (particles.empty()) return;
    const Matrix space = ParticleSpace();
    const Matrix& eye = queue.Eye();
    const float scale = InWorldSpace ? 1 : MeanScale(Object());
    const Rect uv = Sprite ? Sprite->Uv() : Rect{0, 0, 1, 1};
    const float aspect = Sprite && Sprite->Area.Height > 0 ? Sprite->Area.Width / Sprite->Area.Height : 1;
    queue.BeginPatches(Sprite ? Sprite->Texture.Get() : &SoftSpot(), Tint);

    for (const Particle& particle : particles) {
        const float life = Math::InverseLerp(0, particle.Lifetime, particle.Age);
        const float size = particle.Size * scale * (SizeOverLife.Keys.empty() ? 1 : SizeOverLife.Evaluate(life));
        // Only motion across the view stretches the card; motion towards the eye adds no length.
        const Vec3 streak = Vec3::ProjectOnPlane(space.Vector(particle.Velocity), eye.Z) * Stretch;
        const float angle = particle.Angle * Math::DegToRad;
        Vec3 up = streak.Normalized();
        // Without a streak the particle's own angle sets the direction: 0 is the eye's up, 90 the
        // reverse of its X axis. A streak overrides the angle.
        if (up == Vec3::Zero) up = eye.Y * std::cos(angle) - eye.X * std::sin(angle);
        // The streak adds to the height only: size 0.2, speed 3 across the view and a stretch of
        // 0.1 make a card 0.5 long and, at aspect 1, 0.2 wide.
        const Matrix card{Vec3::Cross(up, eye.Z) * (size * aspect), up * size + streak, eye.Z,
                          space.Point(particle.Position)};
        queue.AddPatch(card, {-0.5f, -0.5f, 1, 1}, uv, ColorOverLife.Evaluate(life));
    }
}

}  // namespace Engine
