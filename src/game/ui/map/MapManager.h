#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "packages/tween/Tween.h"

namespace OmbrixEngine::UI {
class UIElement;
}

namespace Kr::Scripts {

/// Moves the HUD map between its small slot and the full screen, and turns taps into GPS requests.
class MapManager : public Engine::Component {
public:
    Engine::Ref<Engine::Gui::Rectangle> containerMini;
    Engine::Ref<Engine::SceneObject> GPSicon;
    Engine::Ref<Engine::Gui::Rectangle> containerBig;
    Engine::Ref<Engine::Gui::Rectangle> miniMap;
    Engine::Ref<Engine::Gui::Rectangle> mapContainer;
    Engine::Ref<OmbrixEngine::UI::UIElement> menuPanel;
    float zoomMin = 0.0f;
    float zoomMax = 0.0f;
    float zoomSpeed = 0.0f;

    float ScaleMiniMap() const;
    void SetScaleMiniMap(float value);

    void ToggleMap();
    void RequestGPS();

    void EachFrame() override;
    void WhenDestroyed() override;

private:
    void OpenFullMap();
    void CloseFullMap();
    Tween::Handle MoveInto(Engine::Ref<Engine::Gui::Rectangle> slot, float scale);
    void CentreOnHero();

    bool modeMain = false;  ///< The full map is open.
    float cacheRadius = 0.0f;
};

}  // namespace Kr::Scripts
