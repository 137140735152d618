#include "content/city/Places.h"
#include "content/places/Club.h"
#include "engine/core/Scene.h"
#include "game/city/locations/Kr_SimpleLocation.h"

namespace Content {

using namespace Engine;

namespace {

/// The venue stands on a lot of its own, so that it never meets the club's inside.
constexpr int VenueLot = 1;
/// On the dance floor, facing the stage.
constexpr Vec3 Arrival{0, 0, -4};

void BuildClubVenueScene() {
    const auto club = FurnishClub(Places::SideLot(VenueLot));
    const auto floor = club->AddChild("Arrival", Arrival);
    floor->AddComponent<Kr::Scripts::Kr_SimpleLocation>()->id = ClubFloorLocation;
}

}  // namespace

void InstallClubVenue() {
    Scenes::Register(ClubVenueScene, BuildClubVenueScene);
}

}  // namespace Content
