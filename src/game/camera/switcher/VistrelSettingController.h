#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/foundation/settings/ChangeGraphicEvent.h"

/// Gives a virtual camera the view distance of the graphics setting.
class VistrelSettingController : public Engine::Component {
public:
    std::vector<float> flarClip{200.0f, 300.0f, 400.0f};  ///< Metres.

    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    void OnChangeGraphic(const Kr::Scripts::ChangeGraphicEvent& change);
};
