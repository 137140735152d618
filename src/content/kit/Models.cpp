/*
 * Puts meshes on scene objects, rigid or skinned, and takes pictures of them for icons. ShowMesh
 * is the base of the rigid path: AddMesh calls it on a new child, AddScenery marks that result
 * static, and MeshIcon uses it on a template that ModelIcon photographs. An empty material list is
 * replaced by a default, which differs for skinned meshes.
 */
#include "content/kit/Models.h"

#include "content/kit/Materials.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace Content {

using namespace Engine;

namespace {

MaterialList OrElse(MaterialList materials, Ref<Material> fallback) {
    if (materials.empty()) materials.push_back(fallback);
    return materials;
}

}  // namespace

Ref<MeshRenderer> ShowMesh(Ref<SceneObject> object, Ref<Mesh> mesh, MaterialList materials) {
    return object->AddComponent<MeshRenderer>([&](MeshRenderer& renderer) {
        renderer.Mesh = mesh;
        renderer.Materials = OrElse(std::move(materials), Materials::Matte());
    });
}

Ref<MeshRenderer> AddMesh(Ref<SceneObject> parent, std::string name, Ref<Mesh> mesh, Vec3 position,
                          MaterialList materials) {
    return ShowMesh(parent->AddChild(std::move(name), position), mesh, std::move(materials));
}

Ref<MeshRenderer> AddScenery(Ref<SceneObject> parent, std::string name, Ref<Mesh> mesh, Vec3 position,
                             MaterialList materials) {
    const Ref<MeshRenderer> renderer = AddMesh(parent, std::move(name), mesh, position, std::move(materials));
    renderer->IsStatic = true;
    return renderer;
}

void BindToBones(Ref<Mesh> mesh, Ref<SceneObject> model, const std::vector<Ref<SceneObject>>& bones) {
    std::vector<Matrix>& poses = mesh->Edit().BindPoses;
    // Old poses are dropped, so binding again replaces them for everyone who shares the mesh.
    poses.clear();
    // Takes a point from model space into the bone's space. For an unturned, unscaled bone 1 above
    // the model, a vertex at height 1.5 lies 0.5 above the bone. The poses follow the order of the
    // bones, which is what the vertices' bone indices refer to.
    for (const Ref<SceneObject>& bone : bones) poses.push_back(WorldMatrix(*bone).Inverse() * WorldMatrix(*model));
}

Ref<SkinnedRenderer> AddSkinnedMesh(Ref<SceneObject> model, std::string name, Ref<Mesh> mesh,
                                    std::vector<Ref<SceneObject>> bones, MaterialList materials) {
    // Only the first use binds a shared mesh, so the bones must stand in the modelled pose then,
    // and later models must list matching bones in the same order.
    if (mesh->Data().BindPoses.empty()) BindToBones(mesh, model, bones);
    return model->AddChild(std::move(name))->AddComponent<SkinnedRenderer>([&](SkinnedRenderer& renderer) {
        renderer.Mesh = mesh;
        // The bones are moved away only here, after the binding above has read them.
        renderer.Bones = std::move(bones);
        renderer.Materials = OrElse(std::move(materials), Materials::Character());
    });
}

Ref<Sprite> ModelIcon(std::string name, Ref<SceneObject> model, const PhotoSetup& setup) {
    const Ref<Texture> picture = Texture::CreateLazily(std::move(name), setup.Width, setup.Height,
                                                       [model, setup] { return Graphics::Photograph(model, setup); });
    return Sprite::Create(picture);
}

Ref<Sprite> MeshIcon(std::string name, Ref<Mesh> mesh, const PhotoSetup& setup, MaterialList materials) {
    // Copies the name, as it is still needed for the picture below.
    const Ref<SceneObject> model = SceneObject::CreateTemplate(name);
    ShowMesh(model, mesh, std::move(materials));
    return ModelIcon(std::move(name), model, setup);
}

}  // namespace Content
