/*
 * Shows the mark that fits what a giver has to say or offer. `EachFrame` polls the quest revision
 * and calls `Refresh` only when it differs from the one shown.
 */
#include "packages/quests/QuestIndicator.h"

#include "packages/quests/QuestGiver.h"

using namespace Engine;

namespace Quests {

IndicatorState QuestIndicator::State() const {
    const auto giver = GetComponentInParent<QuestGiver>(Inactive::Include);
    if (!giver) return IndicatorState::None;
    // Talk comes first: a giver with both something to say and a quest to offer shows the talk
    // mark.
    if (giver->HasSomethingToSay()) return IndicatorState::Talk;
    return giver->CanOfferTo() ? IndicatorState::Offer : IndicatorState::None;
}

void QuestIndicator::Refresh() {
    shownRevision = Quest::Revision();
    const IndicatorState state = State();
    const Ref<SceneObject> shown = state == IndicatorState::Talk    ? TalkMark
                                   : state == IndicatorState::Offer ? OfferMark
                                                                    : nullptr;
    // Compares objects, not states: if both marks are one object, it gets the same answer twice
    // and is not switched off again.
    for (const Ref<SceneObject>& mark : {OfferMark, TalkMark}) {
        if (mark) mark->SetActive(mark == shown);
    }
}

void QuestIndicator::EachFrame() {
    if (shownRevision != Quest::Revision()) Refresh();
}

void IndicatorManager::WhenStarted() {
    const auto giver = GetComponentInParent<QuestGiver>();
    if (giver && IndicatorTemplate && !giver->GetComponentInChildren<QuestIndicator>(Inactive::Include)) {
        Instantiate(IndicatorTemplate, Object());
    }
}

}  // namespace Quests
