#pragma once

#include "engine/math/Curve.h"
#include "engine/render/Renderer.h"

namespace Engine {

/// Whether an operation also reaches the emitters below the object.
enum class WithChildren { No, Yes };

/// Throws out small pictures that face the camera: smoke, sparks, fire. The object's scale scales the effect. Without
/// a material they are blended; give it one on the "Additive" shader for what glows.
///
///     object->AddComponent<ParticleEmitter>([](ParticleEmitter& sparks) {
///         sparks.Looping = false;
///         sparks.Rate = 0;
///         sparks.Burst = 12;
///         sparks.Speed = {3, 7};
///         sparks.Gravity = 1;
///     });
class ParticleEmitter : public Renderer {
public:
    /// Each particle draws its own value between the two.
    struct Range {
        float Low = 0;
        float High = 0;
    };

    bool PlaysWhenEnabled = true;
    bool Looping = true;
    float Duration = 1;  ///< Seconds of one round.
    float Rate = 10;     ///< Particles a second.
    int Burst = 0;       ///< Particles at the start of each round.
    int MaxParticles = 200;
    bool InWorldSpace = true;  ///< Otherwise live particles move with the object.

    float Radius = 0;   ///< Metres around the object in which they are born.
    float Spread = 25;  ///< Degrees around the object's forward; 180 is all round.
    Range Lifetime{1, 1};
    Range Speed{1, 1};
    Range Size{0.3f, 0.3f};  ///< Metres across.
    Range Spin{0, 0};        ///< Degrees a second. A spinning particle starts at any angle.
    float Gravity = 0;       ///< A share of the earth's; below 0 they rise.
    float Drag = 0;          ///< The share of speed lost in a second.
    float Stretch = 0;       ///< Seconds of its own motion by which a particle is drawn longer.

    Color Tint = Color::White;
    Gradient ColorOverLife;
    Curve SizeOverLife;          ///< A factor over 0 to 1; without keys, 1.
    Ref<Engine::Sprite> Sprite;  ///< Empty is a soft round spot.

    /// Starts a round; live particles stay. A looping emitter that is playing just goes on.
    void Play(WithChildren children = WithChildren::Yes);
    /// Live particles finish their lives.
    void Stop(WithChildren children = WithChildren::Yes);
    void Clear(WithChildren children = WithChildren::Yes);
    void Emit(int count);
    /// Advances by hand, as while the game is paused.
    void Simulate(float seconds, WithChildren children = WithChildren::Yes);

    bool IsEmitting() const { return emitting; }
    /// Emitting, or with particles still alive.
    bool IsPlaying() const { return emitting || !particles.empty(); }
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    void WhenEnabled() override;
    void AfterFrame() override;
    void WhenDisabled() override;
    Bounds WorldBounds() const override;
    void Submit(Detail::DrawQueue& queue) const override;

private:
    struct Particle {
        Vec3 Position;
        Vec3 Velocity;
        float Age = 0;
        float Lifetime = 0;
        float Size = 0;
        float Angle = 0;
        float Spin = 0;
    };

    template <class Action>
    void ForEach(WithChildren children, Action action);
    void StartRound();
    void Advance(float seconds);
    void EmitOver(float seconds);
    Matrix ParticleSpace() const;

    std::vector<Particle> particles;
    bool emitting = false;
    bool startPending = false;
    float roundTime = 0;
    float owed = 0;
};

}  // namespace Engine
