#include "game/ui/dialogs/BoxDialog.h"

#include "engine/ui/Label.h"
#include "game/services/ads/AdsManager.h"
#include "game/ui/kit/UIElement.h"
#include "game/ui/state/UIEvent.h"
#include "packages/events/Bus.h"

namespace Kr::Scripts {

using namespace Engine;

void BoxDialog::OnShowDialog(const ShowDialogEvent& event) {
    cacheEvent = event;
    title->Text = event.title;
    content->Text = event.content;
    container->Show();
}

void BoxDialog::OnYesClick() {
    container->Close();
    if (const auto action = cacheEvent.btnYesAction) action();
}

void BoxDialog::OnNoClick() {
    const auto decline = [this] {
        if (const auto action = cacheEvent.btnNoAction) action();
        container->Close();
    };
    AdsManager::instance->ShowAdUnit(Guarded(this, decline), "CloseDialog");
}

void BoxDialog::OnUIEvent(const UIEvent& event) {
    // It asks about the giver that he stood by. The restart that follows takes him away and puts the givers back
    // anew, so that a yes given after it would start nothing.
    if (event.state != "Failed" || !container->Object().IsActive()) return;
    cacheEvent = {};
    container->Close();
}

void BoxDialog::WhenEnabled() {
    Events::Bus::Add<ShowDialogEvent>(this, &BoxDialog::OnShowDialog);
    Events::Bus::Add<UIEvent>(this, &BoxDialog::OnUIEvent);
}

void BoxDialog::WhenDisabled() {
    Events::Bus::RemoveAll<ShowDialogEvent>(this);
    Events::Bus::RemoveAll<UIEvent>(this);
}

}  // namespace Kr::Scripts
