/*
 * Highlights a widget while the tutorial is at its step and restores it afterwards, following
 * stepTutorial while enabled.
 */
#include "game/quests/tutorial/TutorialObject.h"

#include "engine/ui/Canvas.h"
#include "game/quests/tutorial/TutorialData.h"
#include "packages/events/AssetEvent.h"

using namespace Engine;

namespace Kr::Scripts {

void TutorialObject::WhenEnabled() {
    TutorialData::Instance()->stepTutorial->Add(this, &TutorialObject::Tutorial);
    // Catches up with a step that was set before this object subscribed.
    Tutorial();
}

void TutorialObject::WhenDisabled() {
    if (const auto data = TutorialData::Instance()) data->stepTutorial->RemoveAll(this);
}

void TutorialObject::Tutorial() {
    constexpr int AboveOverlay = 10;
    if (stepTutorial == TutorialData::Instance()->GetStep()) {
        activeTutorial = true;
        if (bringToFront) {
            // A repeated raise of the same step reuses the canvas.
            const auto canvas = Object().GetOrAddComponent<Gui::Canvas>();
            canvas->OverrideSorting = true;
            canvas->SortingOrder = AboveOverlay;
        }
        highlightEvent.Raise();
    } else if (activeTutorial) {
        activeTutorial = false;
        // Reached only after a highlight, which is when the canvas was put in use.
        if (bringToFront) DestroyNow(GetComponent<Gui::Canvas>());
        normalEvent.Raise();
    }
}

}  // namespace Kr::Scripts
