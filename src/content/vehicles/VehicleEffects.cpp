/*
 * Makes the templates for a vehicle's smoke and skid marks, and the slippery surface of its body.
 * The skid mark and the surface are each built once and shared, so they must not be changed for
 * one vehicle.
 */
#include "content/vehicles/VehicleEffects.h"

#include "content/combat/Remembered.h"
#include "content/kit/Materials.h"
#include "content/kit/Palette.h"
#include "engine/physics/SurfaceMaterial.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/TrailRenderer.h"

namespace Content::Vehicles {

using namespace Engine;

Ref<SceneObject> PlumeTemplate(Plume kind) {
    return Remembered(kind, [kind] {
        const auto root = SceneObject::CreateTemplate("VehiclePlume");
        AddPlume(root, kind);
        return root;
    });
}

Ref<SceneObject> SkidMark() {
    static const auto skid = [] {
        const auto root = SceneObject::CreateTemplate("SkidMark");
        const auto mark = root->AddComponent<TrailRenderer>();
        mark->Materials = {Materials::Translucent()};
        // The trail and its dust both start off, so a new mark draws nothing until it is switched
        // on.
        mark->Emitting = false;
        mark->LiesFlat = true;
        mark->Lifetime = 4;
        mark->Spacing = 0.6f;
        mark->StartColor = Palette::Ink.WithAlpha(0.45f);
        // The same ink with no alpha, so the mark fades out without changing its hue.
        mark->EndColor = Palette::Ink.WithAlpha(0);
        AddPlume(root, Plume::Dust, {}, 0.4f)->PlaysWhenEnabled = false;
        return root;
    }();
    return skid;
}

Ref<SurfaceMaterial> Bodywork() {
    static const auto surface = [] {
        const auto made = MakeAsset<SurfaceMaterial>("Bodywork");
        // Low, so that a car scraping along a wall slides on instead of catching on it.
        made->StaticFriction = made->DynamicFriction = 0.1f;
        return made;
    }();
    return surface;
}

}  // namespace Content::Vehicles
