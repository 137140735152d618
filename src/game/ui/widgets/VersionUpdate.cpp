/*
 * Sets the label's text once, from the version that the application reports.
 */
#include "game/ui/widgets/VersionUpdate.h"

#include "engine/system/Application.h"
#include "engine/ui/Label.h"

using namespace Engine;

void VersionUpdate::WhenAwake() {
    TextVersionCode->Text = "Version " + Application::Version();
}
