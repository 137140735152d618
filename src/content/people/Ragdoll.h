#pragma once

#include <vector>

#include "content/people/Skeleton.h"
#include "engine/physics/RigidBody.h"

namespace Content::People {

/// Gives a model that stands at rest jointed bodies with colliders on its hips, spine, chest, head, arms and legs,
/// and puts it on `layer`. Gives the bodies, the hips first. An ordinary person's weigh 40 kg together, so that the
/// game's blows throw them well.
std::vector<Ref<Engine::RigidBody>> AddRagdoll(Ref<SceneObject> model, int layer);

}  // namespace Content::People
