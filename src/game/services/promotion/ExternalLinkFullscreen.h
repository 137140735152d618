#pragma once

#include <string>

#include "game/services/promotion/OfflineAdsFullscreen.h"

/// A stand-by ad that opens a link.
class ExternalLinkFullscreen : public OfflineAdsFullscreen {
public:
    std::string ExternalLink;

    void Click() override;
};
