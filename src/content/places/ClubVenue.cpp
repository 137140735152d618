#include "content/city/Places.h"
#include "content/foundation/Globals.h"
#include "content/people/Cast.h"
#include "content/people/Clips.h"
#include "content/people/Person.h"
#include "content/people/Skeleton.h"
#include "content/places/Club.h"
#include "content/world/Colliders.h"
#include "content/world/WorldLayers.h"
#include "engine/animation/AnimationGraph.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/math/Quat.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/city/locations/ClubPortal.h"
#include "game/city/locations/Kr_SimpleLocation.h"
#include "game/city/optimizer/AnimationGroup.h"
#include "game/city/optimizer/AnimationGroupProxy.h"
#include "game/city/traffic/KrTrafficManager.h"
#include "game/economy/rewards/QuestRewardConfig.h"
#include "game/foundation/channels/GameEventListener.h"
#include "game/npc/crowd/HumanDensityManager.h"
#include "game/npc/crowd/HumanStorage.h"
#include "game/player/hero/KrCharacter.h"
#include "game/ui/state/TransitionEvent.h"
#include "packages/events/Bus.h"
#include "packages/traffic/TrafficSystem.h"

namespace Content {

using namespace Engine;
using Kr::Scripts::KrTrafficManager;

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

/// The club's door back to the street. The door that brought him put the street to sleep; this one wakes it as it
/// was, takes him out to that door, opens it for his next visit and closes the club. His restart after a death on the
/// floor does the same, without the walk out.
class VenueWayOut : public Component {
public:
    // The street as the portal found it. The club is loaded before the portal puts the street to sleep.
    void WhenAwake() override {
        const auto traffic = KrTrafficManager::Instance();
        if (!traffic) return;
        roadCars = traffic->Manager()->Holder()->IsActive();
        crowd = traffic->HumanDensityManager()->Vehicles()->TrafficHolder()->IsActive();
        // The city's camera, found also while the full map has switched it off.
        cityCamera = Globals()->MainCamera();
        if (cityCamera) culling = cityCamera->OcclusionCulling;
        if (const auto config = Kr::Scripts::QuestRewardConfig::Instance()) rewards = config->Object().IsActive();
        for (const auto& location : KrTrafficManager::GetLocations<Kr::Scripts::Kr_SimpleLocation>("Game")) {
            const auto shown = location->GetCurrentContent();
            gameLocations.push_back({location, !shown || shown->IsActive()});
        }
    }

    void WhenTriggerEnters(Ref<Collider> other) override {
        if (!other->GetComponentInParent<Kr::Scripts::KrCharacter>()) return;
        if (!std::exchange(leaving, true)) StartRoutine(WalkOut());
    }

    void AfterRestart() {
        if (std::exchange(leaving, true)) return;
        WakeTheStreet();
        Close();
    }

    // A lift out of the club by another way than its door, such as the map's trip to a property, leaves it too.
    void EachFrame() override {
        if (leaving) return;
        const auto hero = Globals()->MainCharacter();
        if (!hero) return;
        const float away = Vec3::Distance(hero->Object().Position(), Object().Position());
        if (away < InTheRoom) arrived = true;
        if (arrived && away > OutOfTheRoom) AfterRestart();
    }

private:
    Routine WalkOut() {
        Events::Bus::Raise(Kr::Scripts::TransitionEvent{true});
        WakeTheStreet();
        const auto door = KrTrafficManager::GetLocation(ClubStreetLocation);
        if (!door) {
            Log::Error("The club's street door '{}' does not exist", ClubStreetLocation);
        } else {
            Kr::Scripts::PortalScene::PutHeroAt(*door->EntityObject());
        }
        co_await NextFrame();
        Events::Bus::Raise(Kr::Scripts::TransitionEvent{false});
        Close();
    }

    void WakeTheStreet() {
        const auto traffic = KrTrafficManager::Instance();
        traffic->Manager()->Holder()->SetActive(roadCars);
        traffic->HumanDensityManager()->Vehicles()->TrafficHolder()->SetActive(crowd);
        // That camera, not the main one of the moment: the full map, open as he falls, has switched the city's off.
        if (cityCamera) cityCamera->OcclusionCulling = culling;
        if (const auto config = Kr::Scripts::QuestRewardConfig::Instance()) config->Object().SetActive(rewards);
        for (const auto& [location, shown] : gameLocations) {
            if (location) location->SetActive(shown);
        }
    }

    /// Opens the street door again and unloads the club, which goes with this component.
    static void Close() {
        if (const auto door = KrTrafficManager::GetLocation(ClubStreetLocation)) {
            if (const auto portal = door->EntityObject()->Parent()->GetComponentInChildren<Kr::Scripts::ClubPortal>())
                portal->active = true;
        }
        Scenes::UnloadAsync(ClubVenueScene);
    }

    struct ShownLocation {
        Ref<Kr::Scripts::Kr_SimpleLocation> Location;
        bool Shown = true;
    };

    // Metres from the way out: the whole room lies within the first, and the street door beyond the second.
    static constexpr float InTheRoom = 30, OutOfTheRoom = 60;

    bool leaving = false;
    bool arrived = false;  ///< He has come into the room since it was loaded.
    bool roadCars = true;
    bool crowd = true;
    Ref<Camera> cityCamera;  ///< The one whose culling the portal turned off.
    bool culling = true;
    bool rewards = true;
    std::vector<ShownLocation> gameLocations;
};

void AddWayOut(Ref<SceneObject> club) {
    const auto door = AddTriggerBox(club, "Way out", Layer::Portal, ClubWayOut() + Vec3::Up, {2.4f, 2, 0.4f});
    const auto wayOut = door->Object().AddComponent<VenueWayOut>();
    const auto restart = club->AddChild("After a restart")->AddComponent<Game::Events::GameEventListener>();
    restart->Event = HeroRestartsEvent();
    restart->Response.Bind(wayOut, &VenueWayOut::AfterRestart);
}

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
    const auto club = FurnishClub(DanceFloorRoom());
    const auto floor = club->AddChild("Arrival", Arrival);
    floor->AddComponent<Kr::Scripts::Kr_SimpleLocation>()->id = ClubFloorLocation;
    AddDanceFloor(club);
    AddWayOut(club);
}

}  // namespace

void InstallClubVenue() {
    Scenes::Register(ClubVenueScene, BuildClubVenueScene);
}

Vec3 DanceFloorRoom() {
    return Places::SideLot(VenueLot);
}

}  // namespace Content
