/*
 * Shows one settings page and hides the others, starting with the game page and then following the
 * page numbers passed in by clicks.
 */
#include "game/foundation/settings/N_SettingController.h"

void N_SettingController::WhenStarted() {
    stateSetting = StateSetting::Game;
    ChangeUI(stateSetting);
}

void N_SettingController::OnClickChange(int page) {
    ChangeUI(static_cast<StateSetting>(page));
}

void N_SettingController::ChangeUI(StateSetting state) {
    // OnClickChange casts a plain int, so numbers outside 0 to 2 are dropped here and the current
    // page stays.
    if (state < StateSetting::Game || state > StateSetting::Controls) return;
    for (const StateSetting page : {StateSetting::Game, StateSetting::Sound, StateSetting::Controls}) {
        settingPanel.at(static_cast<int>(page)).Panel->SetActive(page == state);
    }
}
