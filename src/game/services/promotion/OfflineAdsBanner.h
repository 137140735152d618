#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "game/services/promotion/ScreenOrientation.h"

/// A banner of our own, with a picture for each way of holding the screen.
class OfflineAdsBanner : public Engine::Component {
public:
    Engine::Ref<Engine::Sprite> Land;
    Engine::Ref<Engine::Sprite> Port;

    void SetOrientation(ScreenOrientation orientation);
    void Click() {}
};
