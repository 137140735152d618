/*
 * Adds a tap area to the basic mark and turns a tap into an open property panel. A tap goes
 * through the connection check first, then opens the panel if no property is current, and finally
 * hands this mark's property to the container.
 */
#include "game/ui/minimap/MarkForProperty.h"

#include "engine/animation/Animator.h"
#include "game/economy/items/GameItemProperty.h"
#include "game/economy/offers/InteractivePanelContainer.h"
#include "game/foundation/startup/CheckInternet.h"

namespace Game::MiniMap {

using namespace Engine;

void MarkForProperty::DrawIcon() {
    constexpr float TapReach = 2;
    MarkForMiniMap::DrawIcon();
    MakeIconClickable(TapReach);
}

void MarkForProperty::MarckOnClick() {
    if (ConnectInternet()) return;
    // With a property already current the panel is left alone, and only its values change below.
    if (!Container->CurrentProperty) {
        // An animator keeps its parameters only while it is active.
        Container->Object().SetActive(true);
        PropertyPanel->SetActive(true);
        PropertyPanelAnimator->SetBool("OpenPanelState", true);
    }
    Container->SetValues(GameItemProperty, Object());
}

bool MarkForProperty::ConnectInternet() {
    const bool offline = ::CheckInternet::CheckInternetConnection();
    if (offline) CheckInternet->InternetConnectionPanel->SetActive(true);
    return offline;
}

// The tap handlers use these three components without looking them up, so this has to run before
// the first tap.
void MarkForProperty::WhenStarted() {
    PropertyPanelAnimator = PropertyPanel->GetComponent<Animator>();
    CheckInternet = PropertyPanel->GetComponent<::CheckInternet>();
    Container = InteracitvePanel->GetComponent<InteractivePanelContainer>();
}

}  // namespace Game::MiniMap
