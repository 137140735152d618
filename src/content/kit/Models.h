#pragma once

#include <string>
#include <vector>

#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedRenderer.h"

namespace Content {

using MaterialList = std::vector<Engine::Ref<Engine::Material>>;

/// Shows the mesh on the object itself. No materials stands for `Materials::Matte`.
Engine::Ref<Engine::MeshRenderer> ShowMesh(Engine::Ref<Engine::SceneObject> object, Engine::Ref<Engine::Mesh> mesh,
                                           MaterialList materials = {});
/// Shows the mesh on a new child.
Engine::Ref<Engine::MeshRenderer> AddMesh(Engine::Ref<Engine::SceneObject> parent, std::string name,
                                          Engine::Ref<Engine::Mesh> mesh, Engine::Vec3 position = {},
                                          MaterialList materials = {});
/// As `AddMesh`, for what never moves. Merge scenery into meshes some 50 m across, and keep the flat ground in meshes
/// of its own with `Shadows` off.
Engine::Ref<Engine::MeshRenderer> AddScenery(Engine::Ref<Engine::SceneObject> parent, std::string name,
                                             Engine::Ref<Engine::Mesh> mesh, Engine::Vec3 position = {},
                                             MaterialList materials = {});

/// Ties a mesh that was modelled in the space of `model` to the bones as they stand now.
void BindToBones(Engine::Ref<Engine::Mesh> mesh, Engine::Ref<Engine::SceneObject> model,
                 const std::vector<Engine::Ref<Engine::SceneObject>>& bones);
/// Shows the mesh on a new child of `model`, binding it first if it is not bound yet. No materials stands for
/// `Materials::Character`.
Engine::Ref<Engine::SkinnedRenderer> AddSkinnedMesh(Engine::Ref<Engine::SceneObject> model, std::string name,
                                                    Engine::Ref<Engine::Mesh> mesh,
                                                    std::vector<Engine::Ref<Engine::SceneObject>> bones,
                                                    MaterialList materials = {});

/// A picture of a template, taken when the sprite is first shown.
Engine::Ref<Engine::Sprite> ModelIcon(std::string name, Engine::Ref<Engine::SceneObject> model,
                                      const Engine::PhotoSetup& setup = {});
/// A picture of a bare mesh.
Engine::Ref<Engine::Sprite> MeshIcon(std::string name, Engine::Ref<Engine::Mesh> mesh,
                                     const Engine::PhotoSetup& setup = {}, MaterialList materials = {});

}  // namespace Content
