#include "content/npc/GangCorner.h"

#include "content/city/Places.h"
#include "content/npc/Fighters.h"
#include "game/foundation/pool/PoolManager.h"

namespace Content {

using namespace Engine;
using Game::GlobalComponent::PoolManager;

namespace {

constexpr int MemberCount = 4;
// In metres.
constexpr float RingRadius = 2;
constexpr float AppearDistance = 90;
constexpr float LeaveDistance = 120;

/// Stands one character on its spot as the hero comes near. One who dies is not replaced until the hero has been away.
class Post : public Component {
public:
    Ref<SceneObject> Member;  ///< The template.
    Ref<SceneObject> Hero;

    void EachStep() override {
        if (!visited && IsNearHero(Object(), AppearDistance)) {
            visited = true;
            if (!present) Fill();
        } else if (!IsNearHero(Object(), LeaveDistance)) {
            visited = false;
            // One who is lying on the ground is inactive, and is left to get up first.
            if (present && present->IsActive() && !IsNearHero(*present, LeaveDistance))
                PoolManager::Instance()->ReturnToPool(present);
        }
    }

private:
    bool IsNearHero(const SceneObject& object, float distance) const {
        return Vec3::Distance(object.Position(), Hero->Position()) < distance;
    }

    void Fill() {
        const auto pool = PoolManager::Instance();
        present = pool->GetFromPool(Member, Object().Position(), Object().Rotation());
        pool->AddBeforeReturnEvent(present, this, &Post::Forget);
    }

    void Forget(Ref<SceneObject> /*returned*/) { present = nullptr; }

    Ref<SceneObject> present;
    bool visited = false;
};

}  // namespace

Vec3 GangCorner() {
    return Places::MarketSquare() + Vec3(-16, 0, -16);
}

void AddGangCorner(CityStage& stage) {
    const auto& gang = Fighters(Game::Factions::Faction::Gang);
    for (int index = 0; index < MemberCount; ++index) {
        const Quat inward = Quat::FromYaw(360.0f * static_cast<float>(index) / MemberCount);
        const auto post = stage.AddManager<Post>("Gang member's post");
        post->Object().SetPose(GangCorner() + inward * Vec3::Back * RingRadius, inward);
        post->Member = gang[static_cast<std::size_t>(index) % gang.size()]->Object();
        post->Hero = stage.Hero;
    }
}

}  // namespace Content
