#include "game/ui/dialogs/BoxDialog.h"

#include "engine/ui/Label.h"
#include "game/city/traffic/RestartEvent.h"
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

// It asks about the giver that he stood by. The restart takes him away and puts the givers back anew, so that a yes
// given after it would start nothing. It goes as he fails, and one that he walked into as the mission failed goes
// with the givers.
void BoxDialog::TakeBack() {
    if (!container->Object().IsActive()) return;
    cacheEvent = {};
    container->Close();
}

void BoxDialog::WhenEnabled() {
    Events::Bus::Add<ShowDialogEvent>(this, &BoxDialog::OnShowDialog);
    Events::Bus::Add<UIEvent>(this, [this](const UIEvent& event) {
        if (event.state == "Failed") TakeBack();
    });
    Events::Bus::Add<RestartEvent>(this, [this](const RestartEvent&) { TakeBack(); });
}

void BoxDialog::WhenDisabled() {
    Events::Bus::RemoveAll<ShowDialogEvent>(this);
    Events::Bus::RemoveAll<UIEvent>(this);
    Events::Bus::RemoveAll<RestartEvent>(this);
}

}  // namespace Kr::Scripts
