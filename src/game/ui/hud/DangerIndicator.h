/*
 * Declares a full-screen overlay that is reached through one static reference. The public settings
 * bound its alpha and time its fades, while the panel's image and the direction of the pulse stay
 * private.
 */
#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"

namespace Game::UI {

/// A pulsing full-screen warning overlay.
class DangerIndicator : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> Panel;
    float Duration = 1.0f;  ///< Seconds per fade.
    float MaxAlpha = 1.0f;
    float MinAlpha = 0.0f;
    bool IsActive = false;

    static Engine::Ref<DangerIndicator> Instance();

    void Activate();
    void Deactivate();

    void WhenAwake() override;
    void EachFrame() override;

private:
    void SetShown(bool shown);

    static inline Engine::Ref<DangerIndicator> instance;
    Engine::Ref<Engine::Gui::Image> panelImage;
    bool increase = true;
};

}  // namespace Game::UI
