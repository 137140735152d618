#pragma once

#include "content/kit/MeshBuilder.h"
#include "engine/core/SceneObject.h"

// The supplies as things one can hold: the drops in the street and the goods on the store's counter look alike.
namespace Content {

/// A first-aid box, `size` times the full one, upright and facing along z, about its middle.
MeshBuilder FirstAidBox(float size);
/// An armour plate, upright and facing along z, about its middle.
MeshBuilder ArmourPlate();

// Templates that stand on their base, for the store's counter.
Engine::Ref<Engine::SceneObject> FirstAidModel();
Engine::Ref<Engine::SceneObject> ArmourPlateModel();
/// A crate with three boxes and three plates in it.
Engine::Ref<Engine::SceneObject> SurvivalPackModel();
/// A steel flask with a gold star on it.
Engine::Ref<Engine::SceneObject> IronSkinModel();

}  // namespace Content
