#pragma once

#include "content/people/Looks.h"
#include "content/people/Skeleton.h"
#include "engine/render/SkinnedRenderer.h"

namespace Content::People {

/// The parts of a person that are changed one by one in a clothes shop.
enum class Part {
    Head,    ///< With hair and hat.
    Body,    ///< The trunk, arms and hands.
    Bottom,  ///< From the belt down.
    Whole,
    Distant,  ///< The whole body in a few boxes.
};

/// A mesh for the bones of `BonesOf`. Looks of one name share their meshes, so give a changed row a new name.
Ref<Engine::Mesh> PersonMesh(const Looks& looks, Part part = Part::Whole);
/// Shows a part on a new child of a model that has the skeleton.
Ref<Engine::SkinnedRenderer> AddPart(Ref<SceneObject> model, const std::string& name, const Looks& looks, Part part);

/// Makes `model` a person: gives it its size, the skeleton, and a child "Skin" that shows the whole body.
///
///     const auto model = root->AddChild("Model");
///     BuildPerson(model, Cast::Police().front());
///     AddHumanAnimator(root, FighterGraph());
Ref<Engine::SkinnedRenderer> BuildPerson(Ref<SceneObject> model, const Looks& looks);

/// For people who walk the streets: a further child "DistantSkin" with a group that shows it in place of "Skin"
/// beyond some 25 m, at a sixth of the triangles.
Ref<Engine::LodGroup> AddDistantSkin(Ref<SceneObject> model, const Looks& looks);

struct DressableRenderers {
    Ref<Engine::SkinnedRenderer> Head;
    Ref<Engine::SkinnedRenderer> Body;
    Ref<Engine::SkinnedRenderer> Bottom;
};

/// As `BuildPerson`, with the children "Head", "Body" and "Bottom".
DressableRenderers BuildDressablePerson(Ref<SceneObject> model, const Looks& looks);

}  // namespace Content::People
