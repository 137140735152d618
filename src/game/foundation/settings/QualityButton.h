#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "game/foundation/settings/QualityLvls.h"

namespace Game::GlobalComponent::Quality {

/// A button that chooses one graphics level.
class QualityButton : public Engine::Component {
public:
    QualityLvls QualityLvl = QualityLvls::Low;
    bool ApplyNow = false;
    Engine::Ref<Engine::SceneObject> OnStateObject;  ///< Shown while this level is the current one.

    void SetQualityLvl();

    void WhenAwake() override;
    void WhenEnabled() override;

private:
    void ShowState();
};

}  // namespace Game::GlobalComponent::Quality
