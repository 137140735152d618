#pragma once

#include "content/scenes/CityStage.h"

namespace Content {

/// Registers the scene of the club's inside.
void InstallClub();
/// The club's street doors, and what takes the hero through them: the front door to its inside, and the side door,
/// a portal, to its dance floor.
void AddClubEntrance(CityStage& stage);

/// The middle of the club's room, off the map, which its front door leads to.
Engine::Vec3 ClubRoom();
/// Just inside the way out.
Engine::Vec3 ClubExit();
/// The same, from the middle of the room.
Engine::Vec3 ClubWayOut();
/// The street door that leads to the dance floor, on the club's forecourt to the right of its front door, facing the
/// street.
Engine::Pose ClubSideDoor();

/// The club's room at a place off the map: walls, stage, sofas, staff, music and the floor's navigation.
Engine::Ref<Engine::SceneObject> FurnishClub(Engine::Vec3 place);
/// Registers the scene that a portal adds: the club, with the spot where the hero arrives on its floor.
void InstallClubVenue();
/// The middle of that scene's room, off the map, beside the club's own.
Engine::Vec3 DanceFloorRoom();
/// The id of that spot among the named locations.
inline constexpr const char* ClubFloorLocation = "Club floor";
/// The id of the spot outside the street door that leads to that floor, where its way out brings him back.
inline constexpr const char* ClubStreetLocation = "Club dance door";
/// The name of that scene.
inline constexpr const char* ClubVenueScene = "ClubVenue";

}  // namespace Content
