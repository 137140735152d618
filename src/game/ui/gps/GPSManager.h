#pragma once

#include <memory>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/math/Vec3.h"
#include "game/ui/gps/RoadPoints.h"

namespace Game::Traffic {
class RoadMap;
}

namespace Game::GPS {

class IGPSRenderer;
class PathFinderAlgorithm;

/// Keeps the quest route and the user-mark route over the road graph up to date.
class GPSManager : public Engine::Component {
public:
    /// One route with its target, search and renderer.
    struct GPSLine {
        bool Enabled = false;
        Engine::Ref<Engine::SceneObject> RendererObject;
        Engine::Ref<IGPSRenderer> Renderer;
        Engine::Vec3 TargetPos;
        Engine::Vec3 LastRerenderTargetPos;
        std::shared_ptr<PathFinderAlgorithm> PathFinderForLine;
        RoutePositions PathArray;
        bool FirstRender = false;  ///< Compute at the next step even if the player has not moved.
        bool isQwestLine = false;

        void Init(std::shared_ptr<PathFinderAlgorithm> algorithm, const RoadPointList& allRoadMapPointsArray);
    };

    bool UseAdvancedLogic = false;   ///< Project the route's ends onto road segments.
    float rerenderThreshold = 5.0f;  ///< Metres.
    float timeStep = 0.5f;           ///< Seconds.
    GPSLine qwestLine;
    GPSLine userMarkLine;

    /// Logs an error and gives none when the scene has no GPS.
    static Engine::Ref<GPSManager> Instance();
    Engine::Ref<Engine::SceneObject> PlayerObject() const;

    void Init(const RoadPointsBySector& sectorToRoadMapPoints, Engine::Ref<Game::Traffic::RoadMap> map);
    void Init(const RoadPointList& roadMapPoints);
    void EnableGPS(bool enable);
    void SetQwestPointPosition(const Engine::Vec3& position);
    void SetUserMarkPointPosition(const Engine::Vec3& position);
    void SetPointPosition(const Engine::Vec3& position, GPSLine& line);
    void DeleteQwestPoint();
    void DeleteUserMarkPoint();
    void DeletePoint(GPSLine& line);

    void WhenAwake() override;
    void WhenEnabled() override;
    void EachFrame() override;

private:
    void InitLines();
    void Recalculate(GPSLine& line, Engine::Vec3 player);

    static inline Engine::Ref<GPSManager> instance;
    float recalculateTimer = 0.0f;
    Engine::Vec3 lastRerenderPlayerPos;
    bool inited = false;
};

}  // namespace Game::GPS
