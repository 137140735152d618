#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "packages/quests/Quest.h"

namespace Quests {

/// A character or thing that offers quests and speaks their dialogue.
class QuestGiver : public Engine::Component {
public:
    std::string Id;
    std::string DisplayName;                 ///< Shown beside its lines.
    std::vector<Engine::Ref<Quest>> Quests;  ///< Assets, in the order in which they are offered.

    /// The giver with this ID, active ones first; or none.
    static Engine::Ref<QuestGiver> Find(const std::string& id);

    /// An active quest counts when it is one of this giver's, or has something for this giver to say.
    bool HasOfferableOrActiveQuest() const;
    /// None stands for the player, here and below.
    bool CanOfferTo(Engine::Ref<Engine::SceneObject> listener = nullptr) const;
    /// Whether an active quest waits for a talk with this giver.
    bool HasSomethingToSay() const;

    /// Speaks the dialogue that an active quest waits for, or else the offer of the first quest that can be given.
    void StartDialogue(Engine::Ref<Engine::SceneObject> listener = nullptr);
    /// Brings the giver's indicator up to date at once.
    void RecordQuestsByState();

private:
    Engine::Ref<Quest> FirstOffer(Engine::Ref<Engine::SceneObject> listener) const;
};

}  // namespace Quests
