/*
 * Sorts colliders by how the camera should treat them and turns a list of hits into a usable
 * distance. The algorithms pass their hits to FreeDistance, which classifies each one: solid hits
 * shorten the distance, see-through ones are reported to TransparencyManager, and the rest have no
 * effect. Tags come from the config at the time of the call.
 */
#include "game/camera/collision/ViewCollision.h"

#include "engine/physics/Collider.h"
#include "game/camera/collision/IgnoreCollision.h"
#include "game/camera/collision/TargetCollision.h"
#include "game/camera/collision/TransparencyManager.h"
#include "game/camera/collision/TransparentCollision.h"
#include "game/camera/config/Config.h"

namespace Game::Character::CollisionSystem {

using namespace Engine;

ViewCollision::CollisionClass ViewCollision::GetCollisionClass(Ref<Collider> collider, const std::string& ignoreTag,
                                                               const std::string& transparentTag) {
    if (collider->IsTrigger()) return CollisionClass::Trigger;
    const SceneObject& obstacle = collider->Object();
    // An empty tag setting matches nothing, so it cannot exempt untagged objects.
    const auto tagged = [&](const std::string& tag) { return !tag.empty() && obstacle.Tag() == tag; };

    const auto exemption = obstacle.GetComponent<IgnoreCollision>();
    // Tested before transparency, so an object with both marks is passed through without fading.
    if ((exemption && exemption->IsWorkingForCurrentCamera()) || tagged(ignoreTag)) return CollisionClass::Ignore;
    if (obstacle.GetComponent<TransparentCollision>() || tagged(transparentTag))
        return CollisionClass::IgnoreTransparent;
    return CollisionClass::Collision;
}

ViewCollision::CollisionClass ViewCollision::Classify(Ref<Collider> collider, const Config::Config& store) {
    return GetCollisionClass(collider, store.GetString(TargetCollision::Ignorecollisiontag),
                             store.GetString(TargetCollision::Transparentcollisiontag));
}

float ViewCollision::FreeDistance(std::span<const RayHit> hits, float distance, float margin) const {
    float free = distance;
    for (const RayHit& hit : hits) {
        const CollisionClass kind = Classify(hit.Collider, *config);
        // With distance 4 and margin 0.2, hits at 3 and 2.5 leave 2.3. Taking the minimum makes
        // the order of the hits irrelevant.
        if (kind == CollisionClass::Collision) free = std::min(free, hit.Distance - margin);
        if (kind == CollisionClass::IgnoreTransparent) UpdateTransparency(hit.Collider);
    }
    // MinDistance has the last word, even over a closer wall.
    return std::max(free, config->GetFloat("MinDistance"));
}

void ViewCollision::UpdateTransparency(Ref<Collider> collider) {
    TransparencyManager::Instance()->UpdateObject(collider->Object());
}

}  // namespace Game::Character::CollisionSystem
