#pragma once

#include "engine/core/Component.h"

/// The popup that offers gems for a video during play.
class AdsInGame : public Engine::Component {
public:
    bool ActivePopup = false;

    void OnClickShowAds();
    void OnClickClosePopup();

    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    void ClosePopup();
};
