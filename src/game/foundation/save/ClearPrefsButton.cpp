/*
 * Empties the whole preference store on Click, the profile's values included.
 */
#include "game/foundation/save/ClearPrefsButton.h"

#include "engine/storage/Preferences.h"

void ClearPrefsButton::Click() {
    Engine::Preferences::DeleteAll();
}
