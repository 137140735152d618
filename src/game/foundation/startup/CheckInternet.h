#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"

/// Shows one part of a panel while online and another while offline.
class CheckInternet : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> Another;    ///< Shown while offline.
    Engine::Ref<Engine::SceneObject> Propertys;  ///< Shown while online.
    Engine::Ref<Engine::SceneObject> InternetConnectionPanel;

    /// True when there is NO connection.
    static bool CheckInternetConnection();
    void ConnectInternet();
};
