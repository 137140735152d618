/*
 * Runs two routes over the road graph, one for the quest and one for the user's mark. Setting a
 * point only stores the target and flags the line; EachFrame later computes the path through
 * GPSCalculator and passes it to the line's renderer. An Init call has to load the road points
 * before any route is computed, and a line is shown only while both the GPS and the line itself
 * are enabled.
 */
#include "game/ui/gps/GPSManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/city/roads/RoadMap.h"
#include "game/player/body/Player.h"
#include "game/player/body/PlayerManager.h"
#include "game/ui/gps/AlgorithmDijkstra.h"
#include "game/ui/gps/GPSCalculator.h"
#include "game/ui/gps/IGPSRenderer.h"
#include "game/ui/gps/PathFinderAlgorithm.h"
#include "game/ui/map/GPSLine.h"

namespace Game::GPS {

using namespace Engine;
using Game::Character::CharacterController::PlayerManager;
using Kr::Scripts::GPSLine;

void GPSManager::GPSLine::Init(std::shared_ptr<PathFinderAlgorithm> algorithm,
                               const RoadPointList& allRoadMapPointsArray) {
    Renderer = RendererObject->GetComponent<IGPSRenderer>();
    PathFinderForLine = std::move(algorithm);
    PathFinderForLine->Init(allRoadMapPointsArray, isQwestLine);
}

Ref<GPSManager> GPSManager::Instance() {
    if (!instance) Log::Error("GPSManager is not initialized");
    return instance;
}

Ref<SceneObject> GPSManager::PlayerObject() const {
    return PlayerManager::Instance()->Player->Object();
}

void GPSManager::Init(const RoadPointsBySector& sectorToRoadMapPoints, Ref<Traffic::RoadMap> map) {
    GPSCalculator::Init(sectorToRoadMapPoints, map->m_Details);
    InitLines();
}

void GPSManager::Init(const RoadPointList& roadMapPoints) {
    GPSCalculator::Init(roadMapPoints);
    InitLines();
}

void GPSManager::InitLines() {
    // Each line gets its own search, because a path finder remembers one start and goal and would
    // otherwise lose its answer to the other line.
    for (GPSLine* line : {&qwestLine, &userMarkLine})
        line->Init(std::make_shared<AlgorithmDijkstra>(), GPSCalculator::RoadMapPoints);
    inited = true;
}

void GPSManager::EnableGPS(bool enable) {
    SetEnabled(enable);
    for (const GPSLine* line : {&qwestLine, &userMarkLine}) line->RendererObject->SetActive(enable && line->Enabled);
}

void GPSManager::SetQwestPointPosition(const Vec3& position) {
    SetPointPosition(position, qwestLine);
}

void GPSManager::SetUserMarkPointPosition(const Vec3& position) {
    SetPointPosition(position, userMarkLine);
}

void GPSManager::SetPointPosition(const Vec3& position, GPSLine& line) {
    line.TargetPos = position;
    line.Enabled = true;
    line.FirstRender = true;
    // While the GPS is off the line stays hidden; EnableGPS shows it later because Enabled is set.
    if (IsEnabled()) line.RendererObject->SetActive(true);
}

void GPSManager::DeleteQwestPoint() {
    DeletePoint(qwestLine);
}

void GPSManager::DeleteUserMarkPoint() {
    DeletePoint(userMarkLine);
}

void GPSManager::DeletePoint(GPSLine& line) {
    line.Enabled = false;
    line.RendererObject->SetActive(false);
}

void GPSManager::WhenAwake() {
    if (!instance) instance = this;
    DeleteQwestPoint();
    DeleteUserMarkPoint();
    EnableGPS(false);
}

void GPSManager::WhenEnabled() {
    recalculateTimer = 0;
}

void GPSManager::EachFrame() {
    // The lines are kept fresh while the game is paused, for the full map.
    constexpr float PausedFrameTime = 1.0f / 60;
    // Pausing makes the delta zero, so a fixed step stands in; with a timeStep of 0.5 a check then
    // comes about every 30 frames.
    recalculateTimer += Time::Delta() > 0 ? Time::Delta() : PausedFrameTime;
    if (!inited || recalculateTimer < timeStep) return;
    recalculateTimer = 0;

    const Vec3 player = PlayerObject()->Position();
    // Measured before the loop, since Recalculate moves lastRerenderPlayerPos and the second line
    // would then see no movement.
    const bool moved = Vec3::Distance(lastRerenderPlayerPos, player) >= rerenderThreshold;
    for (GPSLine* line : {&qwestLine, &userMarkLine}) {
        if (line->Enabled && (moved || line->FirstRender)) Recalculate(*line, player);
    }
}

void GPSManager::Recalculate(GPSLine& line, Vec3 player) {
    GPSCalculator::CalculatePath(player, line, UseAdvancedLogic);
    line.LastRerenderTargetPos = line.TargetPos;
    lastRerenderPlayerPos = player;
    line.Renderer->SetPositions(line.PathArray);
    // Cleared even when no route was found; the next try then waits for the player to move or for
    // a new target.
    line.FirstRender = false;
}

}  // namespace Game::GPS
