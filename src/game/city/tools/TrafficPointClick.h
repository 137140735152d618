/*
 * Keeps the state for laying two kinds of node, vehicle and pedestrian. The static values are
 * shared by the whole program, while the members belong to one component, which Instance looks up
 * and remembers.
 */
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vec3.h"

namespace Game::Traffic {
class Node;
}  // namespace Game::Traffic

/// Authoring: lays road and pavement nodes one after another.
class TrafficPointClick : public Engine::Component {
public:
    static inline bool SelectCarTraffic = false;
    static inline bool SelectPedestrianTraffic = false;
    static inline bool SelectPedestrianNodeNet = false;
    static inline bool DrawCursor = false;
    static inline bool connectNextNode = true;
    static inline int netLenth = 5;
    // Separate from the member DistanceBetweenNodes, which starts at 5: writing one does not
    // change the other.
    static inline float distanceBetweenNodes = 10;
    static inline Engine::Vec3 CursorPosition;

    // CtrlZ sets this back to the preceding node when that one's parent is named VehicleNodes.
    Engine::Ref<Game::Traffic::Node> CarsNode;
    Engine::Ref<Game::Traffic::Node> PedestrainNode;
    bool CarTrafficSelected = false;
    bool PedestrianTrafficSelected = false;
    bool PedestrianNodeNetSelected = false;
    bool DrawCursorSelected = false;
    bool ConnectNextNode = true;
    int NodeNetLenth = 5;
    float DistanceBetweenNodes = 5;
    std::vector<Engine::Ref<Engine::SceneObject>> tmpArray;  ///< The nodes laid, oldest first.
    std::vector<Engine::Ref<Engine::SceneObject>> pedestrianList;

    static Engine::Ref<TrafficPointClick> Instance();
    void CtrlZ();
    void ClearLastLinks();

private:
    static inline Engine::Ref<TrafficPointClick> instance;
};
