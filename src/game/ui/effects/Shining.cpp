/*
 * Runs an endless sweep on the image's and the sprite's material, where present: a shader value
 * rises over shiningTime, then rests.
 */
#include "game/ui/effects/Shining.h"

#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

using namespace Engine;

void Shining::WhenAwake() {
    image = GetComponent<Gui::Image>();
    sprite = GetComponent<SpriteRenderer>();
}

void Shining::WhenEnabled() {
    // Ends sweeps left from an earlier enabling, so that no two drive one material.
    StopAllRoutines();
    if (image && image->Material) StartRoutine(Sweep(image->Material));
    // Works on the sprite's own material, so others sharing the original don't shine too.
    if (sprite && sprite->SharedMaterial()) StartRoutine(Sweep(sprite->OwnMaterial()));
}

Routine Shining::Sweep(Ref<Material> material) {
    constexpr float RestSeconds = 1;
    while (true) {
        material->SetFloat("_Width", width);
        for (float elapsed = 0; elapsed <= shiningTime;) {
            // Time is added before the write, so the last step reaches the end of the sweep.
            elapsed += Time::Delta();
            material->SetFloat("_TimeController", Math::InverseLerp(0, shiningTime, elapsed));
            co_await NextFrame();
        }
        co_await Seconds(RestSeconds);
    }
}
