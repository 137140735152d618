#pragma once

#include "engine/core/Component.h"

namespace Quests {

enum class IndicatorState { None, Offer, Talk };

/// The sign over a giver's head. It sits on the giver or below it; a giver who is talked to in mid-quest needs one.
class QuestIndicator : public Engine::Component {
public:
    // Children, each shown in its state. They may be unset, or the same object.
    Engine::Ref<Engine::SceneObject> OfferMark;
    Engine::Ref<Engine::SceneObject> TalkMark;

    IndicatorState State() const;
    void Refresh();

    void WhenEnabled() override { shownRevision = -1; }
    void EachFrame() override;

private:
    int shownRevision = -1;
};

/// Gives the giver above it an indicator, unless it has one.
class IndicatorManager : public Engine::Component {
public:
    Engine::Ref<QuestIndicator> IndicatorTemplate;

    void WhenStarted() override;
};

}  // namespace Quests
