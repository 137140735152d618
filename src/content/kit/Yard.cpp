/*
 * Makes the ground twice from one centre and size, as a solid box and as a visible mesh, so that
 * what is seen matches what is stood on.
 */
#include "content/kit/Yard.h"

#include "content/kit/Daylight.h"
#include "content/kit/Models.h"
#include "content/kit/Palette.h"
#include "content/world/Colliders.h"
#include "content/world/WorldLayers.h"

namespace Content {

using namespace Engine;

Ref<SceneObject> AddSunlitYard(float side, const std::function<void(MeshBuilder&)>& paintMarkings) {
    SetDaylight();
    AddSun(SceneObject::Create("Sun"));
    const auto yard = SceneObject::Create("Yard");
    // Half the slab's thickness of 1 below the origin, which brings its top to 0.
    const Vec3 centre{0, -0.5f, 0};
    const Vec3 size{side, 1, side};
    AddSolidBox(yard, "Ground", Layer::Terrain, centre, size);
    MeshBuilder lawn;
    lawn.Paint(Palette::Grass).Box(centre, size);
    if (paintMarkings) paintMarkings(lawn);
    AddScenery(yard, "Lawn", lawn.Build("Lawn"));
    return yard;
}

}  // namespace Content
