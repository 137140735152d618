#pragma once

#include "engine/core/Component.h"

class OmbrixGroupTabKanvi;

namespace Events {
class AssetEvent;
}

namespace OmbrixEngine::UI {
class UIElement;
}

namespace Kr::Scripts {

/// The settings panel, which applies the chosen graphics level.
class PanelSetting : public Engine::Component {
public:
    static inline int currentIndexSetting = 1;
    static inline float TrafficBias = 1.0f;  ///< Scales the density of traffic.
    static inline bool Transition = false;   ///< The screen transition is showing.

    Engine::Ref<OmbrixGroupTabKanvi> tabQuality;
    Engine::Ref<Events::AssetEvent> showSettingEvent;
    Engine::Ref<OmbrixEngine::UI::UIElement> container;

    /// Whether the device is good enough for the higher level.
    static bool DefaultGraphic();
    /// The length of a physics step at the stored level.
    static float fixedDeltaTime();

    void SelectGraphic(int index);
    void ShowSetting();
    void CloseSetting();
    void Hack(bool value);

    void WhenEnabled() override;
    void WhenStarted() override;
    void AfterFrame() override;

private:
    float timeOut = 0.5f;
};

}  // namespace Kr::Scripts
