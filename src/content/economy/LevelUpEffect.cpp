/*
 * Hangs a burst of stars on the hero and hands it to an enabler that switches it on. A small timer
 * on the effect switches it off again, so the enabler need not end it.
 */
#include "content/economy/LevelUpEffect.h"

#include "content/combat/Particles.h"
#include "engine/core/Time.h"
#include "game/economy/levels/OnLevelUpEffectEnabler.h"

namespace Content {

using namespace Engine;

namespace {

/// Switches its object off a while after it was switched on, so that an effect ends by itself.
class EndsAfter : public Component {
public:
    float Seconds = 1;

    // The count starts afresh whenever the object is switched on, so the effect can be played
    // again at full length.
    void WhenEnabled() override { left = Seconds; }
    void EachFrame() override {
        left -= Time::Delta();
        if (left <= 0) Object().SetActive(false);
    }

private:
    float left = 0;
};

}  // namespace

void AddLevelUpEffect(CityStage& stage) {
    constexpr float Seconds = 2.5f;
    const auto effect = stage.Hero->AddChild("Level-up stars", {0, 0.2f, 0});
    // Its forward is up.
    effect->SetLocalEuler({-90, 0, 0});
    const auto stars = effect->AddComponent<ParticleEmitter>([](ParticleEmitter& emitter) {
        emitter.Looping = false;
        emitter.Duration = 1.2f;
        emitter.Radius = 0.6f;
        // Negative gravity keeps the stars drifting upwards while drag slows them.
        emitter.Gravity = -0.15f;
        emitter.Drag = 0.6f;
        emitter.Spin = {-120, 120};
    });
    Throw(*stars, {.Count = 70, .Spread = 35, .Speed = {1.5f, 4}, .Size = {0.12f, 0.3f}, .Lifetime = 1.8f});
    stars->Sprite = StarSprite();
    stars->Materials = {FlameMaterial()};
    stars->ColorOverLife = {{{0, Color::White}, {0.3f, Color::Hex(0xFFD24A)}, {1, Color::Hex(0xFF9A2E, 0)}}};
    effect->AddComponent<EndsAfter>()->Seconds = Seconds;

    // The enabler sits on a child of its own, because the effect's object is switched off between
    // uses.
    const auto enabler =
        stage.Hero->AddChild("Level-up effect")->AddComponent<Game::Character::OnLevelUpEffectEnabler>();
    enabler->Effect = effect;
}

}  // namespace Content
