#include "content/city/Places.h"
#include "content/places/Club.h"
#include "content/traffic/Traffic.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Rectangle.h"
#include "game/city/interiors/LocationsManager.h"
#include "game/city/interiors/VisitorHumonoidController.h"
#include "game/city/metro/Metro.h"
#include "game/city/metro/MetroManager.h"
#include "game/city/sectors/SectorManager.h"
#include "game/city/traffic/TrafficDriver.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/player/hero/KrCharacter.h"
#include "game/ui/minimap/MiniMap.h"
#include "pilot/HeroPilot.h"
#include "play/support/PlayTest.h"

namespace {

using namespace Engine;
using namespace Content::Places;
using Game::GlobalComponent::MetroManager;
using Game::Locations::LocationsManager;
using Tools::HeroPilot;

class PlayCity : public Testing::PlayTest {
protected:
    float DistanceTo(const Landmark& place) const {
        return Vec3::Distance(HeroPilot::Position(), place.Forecourt().Position);
    }

    void ExpectInControl() {
        EXPECT_TRUE(PassUntil(HeroPilot::IsOnHisFeet));
        EXPECT_EQ(Time::Scale(), 1);
        const Vec3 before = HeroPilot::Position();
        Press(Key::W, 0.6f);
        EXPECT_GT(Vec3::Distance(before, HeroPilot::Position()), 1);
    }

    void PlaceBefore(const Landmark& place) {
        const Pose pose = place.Forecourt(6);
        hero.Place(pose.Position, pose.Rotation.Euler().y + 180);
    }

    void GoDownTo(const Landmark& station) {
        PlaceBefore(station);
        hero.WalkTo(station.Forecourt(3).Position);
        Shot("station");
        Press(Key::G);
        ASSERT_TRUE(PassUntil([] { return Sees("Pick a station"); }));
    }

    Vec2 PointOnMap(const Landmark& station) {
        const Rect area = FindWidget("Overhead map")->GetComponent<Gui::Rectangle>()->ScreenRect();
        const Vec3 seen =
            Game::MiniMap::MiniMap::Instance()->MiniMapCamera->WorldToViewport(station.Forecourt().Position);
        return Gui::PointIn(area, {seen.x, seen.y});
    }

    /// Walks on until the passage has put him inside or outside.
    void PassDoor(Vec3 door, bool inwards) {
        hero.Face(door);
        Hold(Key::W);
        EXPECT_TRUE(PassUntil([&] { return LocationsManager::Instance()->PlayerIsInlocation() == inwards; }));
        Release(Key::W);
        Pass(1.5f);
    }

    HeroPilot hero{*this};
};

TEST_F(PlayCity, TheMetroTakesHimToAFarStationOrBackUpTheStairs) {
    StartInCity();
    const auto stations = LandmarksOf(Venue::Metro);
    GoDownTo(stations[0]);
    TapAt(PointOnMap(stations[1]));
    Pass(0.3f);
    Shot("map");
    EXPECT_LT(DistanceTo(stations[0]), 10);
    TapAt(PointOnMap(stations[1]));
    Pass(2);
    EXPECT_LT(DistanceTo(stations[1]), 10);
    EXPECT_FALSE(MetroManager::Instance()->InMetro);
    Shot("arrival");
    ExpectInControl();

    GoDownTo(stations[1]);
    Tap("Back to the street");
    Pass(2);
    EXPECT_LT(DistanceTo(stations[1]), 10);
    ExpectInControl();
}

TEST_F(PlayCity, HeEntersTheClubLeavesEntersAgainAndDiesInside) {
    StartInCity();
    const Landmark club = LandmarksOf(Venue::Club).front();
    PlaceBefore(club);
    PassDoor(club.Forecourt(0).Position, true);
    Pass(5);
    hero.Face(SideLot(0) + Vec3::Forward * 10);
    Shot("inside");
    EXPECT_EQ(FindAllInScenes<Game::Locations::VisitorHumonoidController>().size(), 7u);
    ExpectInControl();

    PassDoor(Content::ClubExit(), false);
    EXPECT_LT(DistanceTo(club), 10);
    EXPECT_TRUE(FindAllInScenes<Game::Locations::VisitorHumonoidController>().empty());

    PassDoor(club.Forecourt(0).Position, true);
    HeroPilot::Hero()->OnHit(Game::Character::CharacterController::DamageType::Instant, nullptr, 10000, {}, {});
    EXPECT_TRUE(PassUntil([] { return !LocationsManager::Instance()->PlayerIsInlocation(); }, 15));
    Pass(3);
    ExpectInControl();
    EXPECT_TRUE(FindWidget("Open map"));
}

}  // namespace
