/*
 * Builds a person's skinned meshes from a row of looks and hangs them on a model. `ModelPart`
 * shapes a mesh, `PersonMesh` keeps it in a cache, and `AddPart` binds it to the bones. The two
 * builders call `Prepare` first, because `AddPart` looks for bones that must already exist.
 * `AddDistantSkin` comes after `BuildPerson`, whose child "Skin" it looks up.
 */
#include "content/people/Person.h"

#include <map>

#include "content/kit/Models.h"
#include "content/people/body/BodyParts.h"
#include "engine/render/LodGroup.h"

namespace Content::People {

using namespace Engine;

namespace {

// Shares of the picture's height.
constexpr float SmallestDetailed = 0.07f;
constexpr float SmallestDrawn = 0.008f;

Ref<Mesh> ModelPart(const Looks& looks, Part part) {
    const bool robot = looks.Build == Physique::Machine;
    if (robot && part == Part::Distant) part = Part::Whole;  // There are few, and they are seen from afar.
    const auto wanted = [part](Part which) { return part == which || part == Part::Whole; };
    MeshBuilder builder;
    if (part == Part::Distant) ModelDistantBody(builder, looks);
    if (wanted(Part::Head)) (robot ? ModelRobotHead : ModelHead)(builder, looks);
    if (wanted(Part::Body)) (robot ? ModelRobotTop : ModelTop)(builder, looks);
    if (wanted(Part::Bottom)) (robot ? ModelRobotBottom : ModelBottom)(builder, looks);

    const Ref<Mesh> mesh = builder.Build(looks.Name);
    for (int bone = 0; bone < HumanBoneCount; ++bone) {
        // No bone is turned at rest, so the inverse of its rest pose is a plain shift: the hips,
        // at a height of 0.98, get -0.98. The order must agree with `BonesOf`.
        mesh->Edit().BindPoses.push_back(Matrix::From(-RestPosition(static_cast<HumanBone>(bone))));
    }
    return mesh;
}

void Prepare(Ref<SceneObject> model, const Looks& looks) {
    model->SetLocalScale(Vec3::One * looks.Size);
    AddSkeleton(model);
}

}  // namespace

Ref<Mesh> PersonMesh(const Looks& looks, Part part) {
    static std::map<std::pair<std::string, Part>, Ref<Mesh>> made;
    Ref<Mesh>& mesh = made[{looks.Name, part}];
    // Nameless looks would all share one slot, so their mesh is made anew on each call.
    if (!mesh || looks.Name.empty()) mesh = ModelPart(looks, part);
    return mesh;
}

Ref<SkinnedRenderer> AddPart(Ref<SceneObject> model, const std::string& name, const Looks& looks, Part part) {
    return AddSkinnedMesh(model, name, PersonMesh(looks, part), BonesOf(model));
}

Ref<SkinnedRenderer> BuildPerson(Ref<SceneObject> model, const Looks& looks) {
    Prepare(model, looks);
    return AddPart(model, "Skin", looks, Part::Whole);
}

Ref<LodGroup> AddDistantSkin(Ref<SceneObject> model, const Looks& looks) {
    const Ref<Renderer> near = model->FindChild("Skin")->GetComponent<Renderer>();
    const Ref<Renderer> far = AddPart(model, "DistantSkin", looks, Part::Distant);
    return far->Object().AddComponent<LodGroup>([&](LodGroup& group) {
        // "Skin" shows down to 7% of the picture's height, and "DistantSkin" from there down to
        // 0.8%.
        group.Levels = {{SmallestDetailed, {near}}, {SmallestDrawn, {far}}};
    });
}

DressableRenderers BuildDressablePerson(Ref<SceneObject> model, const Looks& looks) {
    Prepare(model, looks);
    return {AddPart(model, "Head", looks, Part::Head), AddPart(model, "Body", looks, Part::Body),
            AddPart(model, "Bottom", looks, Part::Bottom)};
}

}  // namespace Content::People
