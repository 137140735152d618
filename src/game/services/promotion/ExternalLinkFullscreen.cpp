/*
 * Answers a click on the ad by opening its configured link.
 */
#include "game/services/promotion/ExternalLinkFullscreen.h"

#include "engine/system/Links.h"

void ExternalLinkFullscreen::Click() {
    Engine::Links::Open(ExternalLink);
}
