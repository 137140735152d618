/*
 * Builds the city's particle effects from a few shared looks. `Billow`, `Burn` and `Scatter` set
 * sprite, colour and growth; `ShapePlume` and `ShapePuff` pick a look for each kind and give it
 * numbers through `Throw`; `AddPlume` and `AddPuff` put the result on a new child that points
 * upwards. `PuffTemplate` and `MakeFireball` wrap such children in templates that play when
 * enabled. Size is applied as the child's scale, so it also carries over to whatever hangs beneath
 * it.
 */
#include "content/combat/Effects.h"

#include "content/combat/Particles.h"
#include "content/combat/Remembered.h"
#include "content/kit/Materials.h"
#include "content/kit/Palette.h"

namespace Content {

using namespace Engine;

namespace {

constexpr Color Ember = Color::Hex(0xFFE27A);
constexpr Color Soot = Color::Hex(0x2E2C2E);
constexpr Color StoneDust = Color::Hex(0xD8D2C4);

/// Clouds that swell and thin out.
void Billow(ParticleEmitter& smoke, Color color, float opacity) {
    smoke.Sprite = CloudSprite();
    smoke.Spin = {-60, 60};
    // The colour goes into the curve and `Tint` is left alone. With an opacity of 0.6 a cloud
    // starts at 0.6, is down to 0.48 at 40% of its life and ends at zero.
    smoke.ColorOverLife = {
        {{0, color.WithAlpha(opacity)}, {0.4f, color.WithAlpha(opacity * 0.8f)}, {1, color.WithAlpha(0)}}};
    // Clouds reach full size only as they vanish, so the sizes given to `Throw` are final ones: a
    // cloud of 1.3 starts at about 0.46.
    smoke.SizeOverLife = Curve::Linear({{0, 0.35f}, {0.3f, 0.7f}, {1, 1}});
}

void Burn(ParticleEmitter& flames) {
    flames.Sprite = CloudSprite();
    flames.Spin = {-140, 140};
    // Cools from near white through yellow, orange and red to clear soot. It stays opaque for half
    // its life and mostly fades in the last fifth, so the flame keeps a solid body.
    flames.ColorOverLife = {{{0, Color::Hex(0xFFF6C0)},
                             {0.2f, Palette::Yellow},
                             {0.5f, Palette::Orange},
                             {0.8f, Palette::Red.WithAlpha(0.8f)},
                             {1, Soot.WithAlpha(0)}}};
    flames.SizeOverLife = Curve::Linear({{0, 0.5f}, {0.25f, 1}, {1, 0.55f}});
    flames.Materials = {FlameMaterial()};
}

/// Bits that fly and fall.
void Scatter(ParticleEmitter& bits, Color color) {
    bits.Sprite = ChipSprite();
    bits.Tint = color;
    bits.Spin = {-500, 500};
    bits.Gravity = 1;
    // Bits do not fade. They keep their size for 70% of their life and then shrink to nothing, so
    // none pops out of sight.
    bits.SizeOverLife = Curve::Linear({{0, 1}, {0.7f, 1}, {1, 0}});
}

// Sets up an emitter for its kind. Each case must end in a `return`, or it would fall through and
// be overwritten by the next look.
void ShapePlume(ParticleEmitter& plume, Plume kind) {
    switch (kind) {
        case Plume::Smoke:
            Billow(plume, Palette::Silver, 0.6f);
            return Throw(plume, {.Count = 9, .Spread = 14, .Speed = {1.2f, 2}, .Size = {0.8f, 1.3f}, .Lifetime = 1.6f});
        case Plume::BlackSmoke:
            Billow(plume, Soot, 0.7f);
            return Throw(plume, {.Count = 9, .Spread = 14, .Speed = {1.8f, 2.8f}, .Size = {1.3f, 2}, .Lifetime = 2.2f});
        case Plume::Fire:
            Burn(plume);
            plume.Radius = 0.3f;
            return Throw(plume,
                         {.Count = 30, .Spread = 14, .Speed = {1.4f, 2.6f}, .Size = {0.45f, 0.8f}, .Lifetime = 0.65f});
        case Plume::Jet:
            Burn(plume);
            // The flame moves along with its rocket; in world space a fast one would leave it
            // behind. At 6 to 8 m/s for 0.18 s it is some 1.1 to 1.4 m long.
            plume.InWorldSpace = false;
            return Throw(plume, {.Count = 70, .Spread = 4, .Speed = {6, 8}, .Size = {0.3f, 0.45f}, .Lifetime = 0.18f});
        case Plume::Dust:
            Billow(plume, StoneDust, 0.45f);
            return Throw(plume,
                         {.Count = 16, .Spread = 70, .Speed = {0.8f, 2}, .Size = {0.8f, 1.4f}, .Lifetime = 0.9f});
        case Plume::Spray:
            Billow(plume, Palette::White, 0.75f);
            plume.Gravity = 1;
            return Throw(plume,
                         {.Count = 30, .Spread = 22, .Speed = {3, 5.5f}, .Size = {0.3f, 0.6f}, .Lifetime = 0.9f});
        case Plume::Glitter:
            plume.Sprite = StarSprite();
            plume.Radius = 0.55f;
            // Motes grow from nothing and shrink back to nothing, so they twinkle without any
            // change of colour. The tint is left to the caller.
            plume.SizeOverLife = Curve::Linear({{0, 0}, {0.2f, 1}, {1, 0}});
            return Throw(plume,
                         {.Count = 26, .Spread = 10, .Speed = {0.8f, 1.6f}, .Size = {0.1f, 0.22f}, .Lifetime = 0.8f});
    }
}

void ShapePuff(ParticleEmitter& puff, Puff kind) {
    switch (kind) {
        case Puff::Sparks:
            puff.Tint = Ember;
            puff.Gravity = 1;
            // Drawn out along their flight, the sparks look like streaks. They skip `Scatter`, and
            // with it the chip sprite and the tumbling.
            puff.Stretch = 0.035f;
            return Throw(puff, {.Count = 10, .Spread = 70, .Speed = {3, 8}, .Size = {0.04f, 0.07f}, .Lifetime = 0.35f});
        case Puff::Blood:
            Scatter(puff, Color::Hex(0xB81E24));
            return Throw(puff, {.Count = 12, .Spread = 110, .Speed = {1, 3}, .Size = {0.07f, 0.15f}, .Lifetime = 0.5f});
        case Puff::Dust:
            Billow(puff, StoneDust, 0.85f);
            puff.Drag = 4;
            return Throw(puff, {.Count = 6, .Spread = 35, .Speed = {0.6f, 3}, .Size = {0.3f, 0.55f}, .Lifetime = 0.6f});
        case Puff::Splinters:
            Scatter(puff, Palette::Wood);
            return Throw(puff, {.Count = 8, .Spread = 45, .Speed = {2, 4}, .Size = {0.05f, 0.12f}, .Lifetime = 0.6f});
        case Puff::Soil:
            Scatter(puff, Palette::Bark);
            return Throw(puff,
                         {.Count = 10, .Spread = 25, .Speed = {2, 4.5f}, .Size = {0.06f, 0.14f}, .Lifetime = 0.7f});
        case Puff::Splash:
            Billow(puff, Palette::White, 0.85f);
            puff.Gravity = 1;
            return Throw(puff, {.Count = 18, .Spread = 30, .Speed = {2, 5.5f}, .Size = {0.3f, 0.6f}, .Lifetime = 0.9f});
        case Puff::Debris:
            Scatter(puff, Palette::Charcoal);
            return Throw(puff, {.Count = 12, .Spread = 65, .Speed = {2, 5}, .Size = {0.06f, 0.16f}, .Lifetime = 1.1f});
        case Puff::Shockwave:
            Billow(puff, StoneDust, 0.7f);
            puff.Drag = 4;
            // Thrown every way at nearly one speed, the dust forms a hollow ball, which `AddPuff`
            // then flattens.
            return Throw(puff, {.Count = 30, .Spread = 180, .Speed = {13, 16}, .Size = {1.2f, 1.8f}, .Lifetime = 0.8f});
    }
}

// The turn by -90 degrees points the child's forward, along which particles are thrown, up from
// its parent. In the child's own space, height is therefore measured along z.
Ref<SceneObject> AddUpright(Ref<SceneObject> parent, std::string name, Vec3 position, float size) {
    const auto child = parent->AddChild(std::move(name), position, Quat::FromEuler(-90, 0, 0));
    child->SetLocalScale(Vec3::One * size);
    return child;
}

// Call it once all emitters are in place, since it reaches only those already under the root.
// Inactive ones are included, so that no part of a template is missed.
void PlayAllWhenEnabled(Ref<SceneObject> root) {
    for (const auto& emitter : root->GetComponentsInChildren<ParticleEmitter>(Inactive::Include))
        emitter->PlaysWhenEnabled = true;
}

Ref<SceneObject> MakeFireball() {
    const auto root = SceneObject::CreateTemplate("Fireball");

    const auto smoke = AddBurst(AddUpright(root, "Smoke", {}, 1));
    Billow(*smoke, Soot, 0.75f);
    Throw(*smoke, {.Count = 12, .Spread = 80, .Speed = {2, 7}, .Size = {3, 4.5f}, .Lifetime = 2.6f});
    smoke->Drag = 1.8f;
    // Negative gravity makes the smoke rise, and the flames below likewise.
    smoke->Gravity = -0.3f;

    const auto flames = AddBurst(AddUpright(root, "Flames", {}, 1));
    Burn(*flames);
    Throw(*flames, {.Count = 22, .Spread = 100, .Speed = {3, 13}, .Size = {1.8f, 3}, .Lifetime = 0.85f});
    // A quarter of a second of fresh flames keeps the heart bright while the rim darkens.
    flames->Duration = 0.25f;
    // At 70 a second for 0.25 s, this adds about 17 flames to the 22 thrown at the start.
    flames->Rate = 70;
    // Set after `Throw`, which writes the lifetime too. Some flames now die early, so the fireball
    // breaks up instead of vanishing at once.
    flames->Lifetime.Low = 0.35f;
    flames->Drag = 4;
    flames->Gravity = -0.5f;

    AddFlash(root, Ember, 9, 0.12f);
    AddPuff(root, Puff::Sparks, {}, 2.6f)->Lifetime = {0.5f, 1};
    AddPuff(root, Puff::Debris, {}, 2.6f);
    PlayAllWhenEnabled(root);
    return root;
}

}  // namespace

Ref<ParticleEmitter> AddPlume(Ref<SceneObject> parent, Plume kind, Vec3 position, float size) {
    const auto object = AddUpright(parent, "Plume", position, size);
    // The smoke hangs under the fire, which already points up, so its own upward turn is undone;
    // otherwise it would blow sideways. Both scales multiply: a fire of size 1.2 has its smoke
    // 0.96 m up and at scale 0.96. The returned emitter is the fire's alone.
    if (kind == Plume::Fire) AddPlume(object, Plume::BlackSmoke, {0, 0, 0.8f}, 0.8f)->Object().SetLocalRotation({});
    return object->AddComponent<ParticleEmitter>([kind](ParticleEmitter& plume) { ShapePlume(plume, kind); });
}

Ref<ParticleEmitter> AddPuff(Ref<SceneObject> parent, Puff kind, Vec3 position, float size) {
    const auto puff = AddBurst(AddUpright(parent, "Puff", position, size));
    ShapePuff(*puff, kind);
    // Squashed along its throw, a ball of dust becomes a ring on the ground.
    if (kind == Puff::Shockwave) puff->Object().SetLocalScale(Vec3(1.3f, 1.3f, 0.1f) * size);
    return puff;
}

Ref<SceneObject> PuffTemplate(Puff kind) {
    return Remembered(kind, [kind] {
        const auto root = SceneObject::CreateTemplate("Puff");
        const auto puff = AddPuff(root, kind);
        // An impact is turned to the surface's normal; these two always go by the ground.
        if (kind != Puff::Shockwave && kind != Puff::Splash) puff->Object().SetLocalRotation({});
        PlayAllWhenEnabled(root);
        return root;
    });
}

// Built on the first call and shared from then on, so a change to the returned object shows in all
// fiery blasts.
Ref<SceneObject> FireballTemplate() {
    static const Ref<SceneObject> fireball = MakeFireball();
    return fireball;
}

}  // namespace Content
