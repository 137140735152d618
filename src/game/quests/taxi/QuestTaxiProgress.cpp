/*
 * Shows the mood on a slider with a matching face, next to the pay for a bad, a normal and a great
 * ride. The mood follows a float variable, while the amounts are written once on enabling.
 */
#include "game/quests/taxi/QuestTaxiProgress.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/foundation/library/StringUtils.h"
#include "game/quests/taxi/QuestTaxi.h"
#include "packages/events/Variable.h"

namespace Kr::Scripts {

using namespace Engine;

void QuestTaxiProgress::WhenEnabled() {
    // The listener added below hears later changes, so the current mood is drawn here first.
    ShowMood();
    // A total price of 200 gives 100, 200 and 300. A new fare's amounts appear when the panel is
    // next enabled.
    reward1->Text = StringUtils::convertMoneyAndAddText(QuestTaxi::Fare(0));
    reward2->Text = StringUtils::convertMoneyAndAddText(QuestTaxi::TotalPrice());
    reward3->Text = StringUtils::convertMoneyAndAddText(QuestTaxi::Fare(1));
    satisfiedValue->Add(this, &QuestTaxiProgress::ShowMood);
}

void QuestTaxiProgress::WhenDisabled() {
    satisfiedValue->RemoveAll(this);
}

void QuestTaxiProgress::ShowMood() {
    constexpr float BadMood = 0.2f;
    constexpr float GreatMood = 0.8f;
    slide->SetValue(satisfiedValue->Value());
    // Read back from the slider, so the face matches the value that the slider holds.
    const float mood = slide->Value();
    emotion->Sprite = mood <= BadMood ? badIcon : mood < GreatMood ? mediumIcon : greatIcon;
}

}  // namespace Kr::Scripts
