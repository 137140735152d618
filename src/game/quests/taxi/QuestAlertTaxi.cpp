/*
 * Keeps the alert panel in step with the job: bus events open, fill and close it, while a float
 * variable drives its clock.
 */
#include "game/quests/taxi/QuestAlertTaxi.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/foundation/library/StringUtils.h"
#include "game/quests/taxi/QuestTaxi.h"
#include "game/ui/kit/UIElement.h"
#include "packages/events/Bus.h"
#include "packages/events/Variable.h"

namespace Kr::Scripts {

using namespace Engine;

using ::Events::Bus;

void QuestAlertTaxi::WhenEnabled() {
    Bus::Add<QuestAlertEvent>(this, &QuestAlertTaxi::ShowAlert);
    Bus::Add<HideQuestAlertEvent>(this, [this] { container->Close(); });
    timeOutValue->Add(this, &QuestAlertTaxi::ShowTime);
    // An idle job may have no hide event to send, so the panel is closed here at the start.
    if (QuestTaxi::currentQuestState() == QuestTaxiState::NONE) container->Close();
}

// Mirrors WhenEnabled: a subscription added there needs its removal here, or a disabled panel
// would still be called.
void QuestAlertTaxi::WhenDisabled() {
    Bus::RemoveAll<QuestAlertEvent>(this);
    Bus::RemoveAll<HideQuestAlertEvent>(this);
    timeOutValue->RemoveAll(this);
}

void QuestAlertTaxi::ShowAlert(const QuestAlertEvent& event) {
    container->Show();
    btnCancel->Object().SetActive(event.showBtnCancel);
    alertText->Text = event.alert;
}

void QuestAlertTaxi::ShowTime(float seconds) {
    // Truncation drops the fraction, so 59.9 seconds go to the formatter as 59.
    timeOut->Text = StringUtils::ConvertSecondsToShortTimeString(Math::TruncateToInt(seconds));
}

}  // namespace Kr::Scripts
