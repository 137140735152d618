#pragma once

#include <vector>

#include "content/city/Places.h"

// The places that the play tests go to, named for what a test does there. Each is taken from the city's own named
// places (content/city/Places.h) or its plan, so that it moves with them; a test adds to one of these only offsets of
// its own, in metres. What stands or drives about a spot is the city's draw: a test that needs it quiet clears it with
// Surroundings.h.
namespace Testing::Spots {

/// The first home, where a new game starts, the tutorial is played and the first giver waits.
const Content::Places::Landmark& Home();
/// Where a new game puts him: on the home's forecourt, facing the street.
Engine::Pose Doorstep();
/// Where the tutorial's first step sends him, on the home's forecourt, 6 m out from the door and 2 m to its left.
Engine::Vec3 TutorialMark();
/// Two metres inside the home's door, under its roof, facing out.
Engine::Pose InsideHome();
/// On the road in front of the home, where the car that he takes first is parked.
Engine::Pose HomeKerb();
/// On the home's pavement, 25 m to the right of its door and 2 m from the kerb, where the police and the robots come
/// for him along the street.
Engine::Pose HomeStreet();
/// On the road 25 m to the left of the home's door, where a car that comes for him starts.
Engine::Pose HomeStreetRoad();
/// The four junctions at the corners of the home's block, from the one at its south-west corner round by the north.
std::vector<Engine::Vec3> RoundTheHomeBlock();
/// At the kerb of the home street 60 m to the left of the home's door, heading along the street towards HomeStreet():
/// where a police car that comes for him there starts, with him ahead of it.
Engine::Pose PoliceCarStart();
/// In the westbound lane two streets south of the home street, just past the junction east of the home, heading west:
/// the straight way from there to HomeStreet() crosses a block of houses, and lamp posts stand along its kerb.
Engine::Pose TwoStreetsSouth();

/// Every home, in the city's order; the first is Home(). A death or a lost fight brings him back to one of them.
const std::vector<Content::Places::Landmark>& Homes();
/// The home nearest to the point.
const Content::Places::Landmark& HomeNearest(Engine::Vec3 point);
/// Where a home puts him: on its forecourt, facing the street. Doorstep() is the first home's.
Engine::Pose DoorstepOf(const Content::Places::Landmark& home);

/// The metro's first station, by the taxi stand and round the corner from the home.
const Content::Places::Landmark& Station();
/// The metro's second station, some 350 m from the first, by the docks.
const Content::Places::Landmark& FarStation();
/// The circle on the pavement by the first metro station where the taxi job is offered, facing the road.
Engine::Pose TaxiStand();
/// The club, whose front door leads to its room.
const Content::Places::Landmark& Club();
/// The club's side door to its dance floor, on the forecourt to the right of the front door, facing the street.
Engine::Pose ClubSideDoor();
/// The middle of the club's room, off the map, behind its front door.
Engine::Vec3 ClubRoom();
/// The middle of the dance floor's room, off the map, behind its side door.
Engine::Vec3 DanceFloorRoom();
/// On the pavement in front of the bakery, a property that is for sale.
Engine::Vec3 Bakery();

/// The middle of 60 m of bare concrete between the warehouses, where fights, ranges and made-up scenes are set up.
Engine::Vec3 Yard();
/// Against the south wall of the warehouse north-west of Yard(), facing it: the nearest waypoint of the crowd's square
/// there lies on the warehouse's far side, 30 m away.
Engine::Pose WarehouseWall();
/// The middle of the civic square, where a monument 4 m across stands on 50 m of open paving.
Engine::Vec3 Square();
/// The park's fountain, 10 m across, with open lawn round it.
Engine::Vec3 Park();
/// The west end of the runway, facing along it: 280 m of open tarmac.
Engine::Pose Runway();
/// The first of the airfield's stands for aircraft and heavy machines, facing the runway.
Engine::Pose Apron();
/// The top of the first ramp that leads from the promenade into the sea, facing the water.
Engine::Pose Slipway();
/// The end of the first pier, facing the sea.
Engine::Pose PierEnd();
/// The foot of a garden wall that can be vaulted, facing across it.
Engine::Pose VaultWall();
/// The middle of the market square, the gang's corner.
Engine::Vec3 Market();
/// The middle of the car park by the airfield.
Engine::Vec3 EastCarPark();
/// Out at sea, far from every road and waypoint.
Engine::Vec3 AtSea();
/// On the sea's surface, 60 m off the middle of the quay and between the piers, where a car sinks to the bed.
Engine::Vec3 DeepWater();
/// On a pavement far to the north of the home, where he taps a mark of his own on the overhead map.
Engine::Vec3 OwnMark();

}  // namespace Testing::Spots
