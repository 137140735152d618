#include "content/city/Places.h"
#include "content/people/Cast.h"
#include "content/people/Clips.h"
#include "content/people/Person.h"
#include "content/people/Skeleton.h"
#include "content/places/Club.h"
#include "content/world/Colliders.h"
#include "content/world/WorldLayers.h"
#include "engine/animation/AnimationGraph.h"
#include "engine/animation/Animator.h"
#include "engine/core/Scene.h"
#include "engine/math/Quat.h"
#include "game/city/locations/Kr_SimpleLocation.h"
#include "game/city/optimizer/AnimationGroup.h"
#include "game/city/optimizer/AnimationGroupProxy.h"

namespace Content {

using namespace Engine;

namespace {

/// The venue stands on a lot of its own, so that it never meets the club's inside.
constexpr int VenueLot = 1;
/// On the dance floor, facing the stage.
constexpr Vec3 Arrival{0, 0, -4};
/// A ring of dancers in front of the stage, clear of the arrival and of the sofas.
constexpr std::array<Vec3, 6> DanceSpots{
    {{-3, 0, 1}, {-1.2f, 0, 2.2f}, {1.2f, 0, 2.2f}, {3, 0, 1}, {-2, 0, 4}, {2, 0, 4}}};
/// The dancers farther back copy the leader's moves less often.
constexpr float NearRate = 30, FarRate = 15;  // Poses a second.

Ref<AnimationGraph> GrooveGraph() {
    static const auto graph = [] {
        const auto made = MakeAsset<AnimationGraph>("Dance floor");
        made->AddLayer().State("Groove", People::Clip("DanceGroove"));
        return made;
    }();
    return graph;
}

/// One dancer is animated and the others take her pose, each at its own rate.
void AddDanceFloor(Ref<SceneObject> club) {
    const Culvane::AnimationGroupKey key{"Dance floor", People::HumanAvatar()};
    const auto& looks = People::Cast::Pedestrians();
    for (std::size_t index = 0; index < DanceSpots.size(); ++index) {
        const Vec3 spot = DanceSpots[index];
        const auto dancer = club->AddChild("Dancer", spot, Quat::LookRotation((Arrival - spot).Flat()));
        People::BuildPerson(dancer->AddChild("Model"), looks[index % looks.size()]);
        const auto animator = People::AddHumanAnimator(dancer, GrooveGraph());
        AddSolidBox(dancer, "Body", Layer::Furniture, {0, 0.9f, 0}, {0.5f, 1.8f, 0.4f});
        if (index == 0) {
            dancer->AddComponent<Culvane::AnimationGroupProxy>([&](Culvane::AnimationGroupProxy& proxy) {
                proxy.key = key;
                proxy.maxCapitalObject = static_cast<int>(DanceSpots.size());
                proxy.originAnimator = animator;
            });
        } else {
            dancer->AddComponent<Culvane::AnimationGroup>([&](Culvane::AnimationGroup& follower) {
                follower.key = key;
                follower.targetFps = spot.z > 3 ? FarRate : NearRate;
            });
        }
    }
}

void BuildClubVenueScene() {
    const auto club = FurnishClub(Places::SideLot(VenueLot));
    const auto floor = club->AddChild("Arrival", Arrival);
    floor->AddComponent<Kr::Scripts::Kr_SimpleLocation>()->id = ClubFloorLocation;
    AddDanceFloor(club);
}

}  // namespace

void InstallClubVenue() {
    Scenes::Register(ClubVenueScene, BuildClubVenueScene);
}

}  // namespace Content
