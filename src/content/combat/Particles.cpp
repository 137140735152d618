/*
 * Makes the sprites, the flame material and the emitters that particle effects are put together
 * from. AddBurst gives an emitter that waits to be played, Throw fills in its numbers, and
 * AddFlash uses both and adds the look of a star. Throw reads `Looping`, so that must be set
 * before it is called.
 */
#include "content/combat/Particles.h"

#include "content/ui_kit/Painter.h"
#include "engine/render/Material.h"

namespace Content {

using namespace Engine;
using Ui::Painter;

Ref<Sprite> CloudSprite() {
    return Ui::PaintSprite("Particle cloud", 64, 64, [](Painter& p) {
        p.Ink(Color::White, Color::White.Shaded(0.86f))
            .Blur(4)
            .Polygon({{42, 8}, {76, 16}, {93, 46}, {82, 80}, {50, 93}, {17, 77}, {8, 38}});
    });
}

Ref<Sprite> ChipSprite() {
    return Ui::PaintSprite("Particle chip", 16, 16, [](Painter& p) {
        // Coordinates are hundredths of the picture and not pixels, which is why 92 fits a sprite
        // 16 pixels wide.
        p.Polygon({{40, 8}, {92, 40}, {66, 92}, {10, 70}});
    });
}

Ref<Sprite> StarSprite() {
    return Ui::PaintSprite("Particle star", 64, 64, [](Painter& p) { p.Blur(4).Star({50, 50}, 48, 19, 6); });
}

Ref<Material> FlameMaterial() {
    // Made at the first call and then shared, so a change to it shows in every effect that uses
    // it.
    static const Ref<Material> material = [] {
        const auto made = Material::Create("Sprite");
        made->DrawOrder = 1;
        return made;
    }();
    return material;
}

void Throw(ParticleEmitter& emitter, const Throwing& throwing) {
    constexpr float ShortestLifeShare = 0.65f;
    // A count of 20 becomes a rate of 20 with no burst when looping, and otherwise a burst of 20
    // with no rate.
    emitter.Rate = emitter.Looping ? static_cast<float>(throwing.Count) : 0;
    emitter.Burst = emitter.Looping ? 0 : throwing.Count;
    emitter.Spread = throwing.Spread;
    emitter.Speed = throwing.Speed;
    emitter.Size = throwing.Size;
    emitter.Lifetime = {throwing.Lifetime * ShortestLifeShare, throwing.Lifetime};
}

Ref<ParticleEmitter> AddBurst(Ref<SceneObject> object) {
    return object->AddComponent<ParticleEmitter>([](ParticleEmitter& burst) {
        burst.PlaysWhenEnabled = burst.Looping = false;
        burst.Duration = 0.1f;
        burst.Rate = 0;
    });
}

Ref<ParticleEmitter> AddFlash(Ref<SceneObject> parent, Color color, float size, float seconds) {
    const auto flash = AddBurst(parent->AddChild("Flash"));
    Throw(*flash, {.Count = 1, .Spread = 0, .Speed = {1, 1}, .Size = {size * 0.8f, size}, .Lifetime = seconds});
    flash->Sprite = StarSprite();
    flash->Spin = {-90, 90};
    // Still at 0.4 alpha when its life ends, so the star goes out at once instead of fading to
    // nothing.
    flash->ColorOverLife = {{{0, Color::White}, {0.4f, color}, {1, color.WithAlpha(0.4f)}}};
    flash->Materials = {FlameMaterial()};
    return flash;
}

}  // namespace Content
