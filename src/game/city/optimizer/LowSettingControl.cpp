/*
 * Sets the targets' active state on waking and again at a graphics change event: index 0 hides
 * them, 1 or more shows them.
 */
#include "game/city/optimizer/LowSettingControl.h"

#include "game/city/optimizer/Switches.h"
#include "game/foundation/settings/ChangeGraphicEvent.h"
#include "game/foundation/settings/PanelSetting.h"
#include "packages/events/Bus.h"

using namespace Engine;

void LowSettingControl::WhenAwake() {
    Events::Bus::Add<Kr::Scripts::ChangeGraphicEvent>(this, &LowSettingControl::Check);
    Check();
}

void LowSettingControl::Check() {
    Culvane::SetAllActive(targets, Kr::Scripts::PanelSetting::currentIndexSetting > 0);
}
