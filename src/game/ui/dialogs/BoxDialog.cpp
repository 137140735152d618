#include "game/ui/dialogs/BoxDialog.h"

#include "engine/ui/Label.h"
#include "game/services/ads/AdsManager.h"
#include "game/ui/kit/UIElement.h"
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

void BoxDialog::WhenEnabled() {
    Events::Bus::Add<ShowDialogEvent>(this, &BoxDialog::OnShowDialog);
}

void BoxDialog::WhenDisabled() {
    Events::Bus::RemoveAll<ShowDialogEvent>(this);
}

}  // namespace Kr::Scripts
