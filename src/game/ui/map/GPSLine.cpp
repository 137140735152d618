/*
 * Turns world positions into map points and gives the same points to the line and its stroke, then
 * sets a marker at each end. The object starts hidden; SetPath can hide it but does not show it,
 * which is left to the caller.
 */
#include "game/ui/map/GPSLine.h"

#include "engine/ui/Polyline.h"
#include "packages/markers/MarkerSystem.h"
#include "packages/traffic/Waypoint.h"

namespace Kr::Scripts {

using namespace Engine;

void GPSLine::SetPath(const std::vector<Vec3>& points) {
    // One point makes no line, and returning here also keeps front() and back() off an empty list.
    if (points.size() < 2) {
        Object().SetActive(false);
        return;
    }
    Draw(points);
    startObject->SetLocalPosition(Vec3(line->Points.front()));
    endObject->SetLocalPosition(Vec3(line->Points.back()));
}

void GPSLine::SetPath(const std::vector<Waypoints::Waypoint>& points) {
    std::vector<Vec3> positions;
    for (const auto& waypoint : points) positions.push_back(waypoint.Position);
    Draw(positions);
    // Draw has already emptied both lines, so an empty path clears the old route but leaves the
    // markers where they were.
    if (positions.empty()) return;
    startObject->SetPosition(Vec3(line->Points.front()));
    endObject->SetPosition(Vec3(line->Points.back()));
}

Vec2 GPSLine::ConvertPoint(const Vec3& pos) const {
    return Markers::MarkerSystem::Instance()->Profile.ToMap(pos);
}

void GPSLine::Draw(const std::vector<Vec3>& positions) {
    line->Points.clear();
    for (const Vec3& position : positions) line->Points.push_back(ConvertPoint(position));
    stroke->Points = line->Points;
}

void GPSLine::WhenLoaded() {
    // Quests may ask for a route before the map has ever been shown.
    instance = this;
}

void GPSLine::WhenAwake() {
    Object().SetActive(false);
}

}  // namespace Kr::Scripts
