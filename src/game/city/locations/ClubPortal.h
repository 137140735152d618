#pragma once

#include "game/city/locations/PortalScene.h"

namespace Kr::Scripts {

/// The portal to the club, which puts the street's traffic to sleep.
class ClubPortal : public PortalScene {
public:
    void LoadSceneComplete() override;
};

}  // namespace Kr::Scripts
