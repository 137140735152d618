/*
 * Decides what a giver says next and what follows once it has been heard. StartDialogue picks a
 * journal, prefers a node that waits for this giver over a new offer, and hands the contents to
 * Speak, which builds the talk for Conversation. CanOfferTo and HasSomethingToSay rest on the same
 * searches.
 */
#include "packages/quests/QuestGiver.h"

#include <algorithm>

#include "packages/quests/Conversation.h"
#include "packages/quests/QuestIndicator.h"
#include "packages/quests/QuestJournal.h"
#include "packages/quests/Script.h"

using namespace Engine;

namespace Quests {
namespace {

struct AwaitedTalk {
    Ref<Quest> Owner;
    const QuestNode* Node = nullptr;
};

Ref<QuestJournal> JournalOf(Ref<SceneObject> listener) {
    const auto own = listener ? listener->GetComponentInParent<QuestJournal>() : nullptr;
    return own ? own : QuestJournal::OfPlayer();
}

// The first match in journal and node order wins. The pointer leads into the quest's Nodes, so it
// is good only until a node is added.
AwaitedTalk FindAwaitedTalk(Ref<QuestJournal> journal, const std::string& giverId) {
    if (!journal) return {};
    for (const Ref<Quest>& quest : journal->Quests()) {
        for (const QuestNode& node : quest->Nodes) {
            if (node.State() == NodeState::Active && !node.Dialogue.empty() && quest->SpeakerOf(node) == giverId) {
                return {quest, &node};
            }
        }
    }
    return {};
}

/// Speaks the contents' lines, then runs their scripts. When they bring none, `otherwise` follows the talk.
void Speak(const QuestGiver& giver, Ref<SceneObject> listener, const Contents& contents,
           std::function<void()> otherwise) {
    Conversation::Talk talk{giver.Object(), listener, giver.DisplayName, {}, std::move(otherwise)};
    std::string script;
    for (const auto& content : contents) {
        std::ranges::copy(content->GetQuestContents(), std::back_inserter(talk.Lines));
        if (const std::string commands = content->GetCompleteScript(); !commands.empty()) script += commands + ";";
    }
    // A script replaces the default follow-up, so finishing the node or giving the quest is then
    // up to the script. Two scripts a and b arrive here as "a;b;". Captured by value, they do not
    // depend on the giver still existing.
    if (!script.empty()) talk.WhenHeard = [script, giverId = giver.Id] { RunScript(script, giverId); };
    Conversation::Start(std::move(talk));
}

}  // namespace

Ref<QuestGiver> QuestGiver::Find(const std::string& id) {
    // The second pass includes inactive givers, so an active one wins when two share an ID.
    for (const Inactive inactive : {Inactive::Skip, Inactive::Include}) {
        for (const Ref<QuestGiver>& giver : FindAllInScenes<QuestGiver>(inactive)) {
            if (giver->Id == id) return giver;
        }
    }
    return nullptr;
}

bool QuestGiver::HasOfferableOrActiveQuest() const {
    const auto isActive = [journal = QuestJournal::OfPlayer()](const Ref<Quest>& asset) {
        const Ref<Quest> given = journal ? journal->Find(asset->Id) : nullptr;
        return given && given->State() == QuestState::Active;
    };
    return CanOfferTo() || HasSomethingToSay() || std::ranges::any_of(Quests, isActive);
}

bool QuestGiver::CanOfferTo(Ref<SceneObject> listener) const {
    return static_cast<bool>(FirstOffer(listener));
}

bool QuestGiver::HasSomethingToSay() const {
    return FindAwaitedTalk(QuestJournal::OfPlayer(), Id).Node != nullptr;
}

Ref<Quest> QuestGiver::FirstOffer(Ref<SceneObject> listener) const {
    const Ref<QuestJournal> journal = JournalOf(listener);
    for (const Ref<Quest>& asset : Quests) {
        if (journal && journal->CanAccept(*asset)) return asset;
    }
    return nullptr;
}

void QuestGiver::StartDialogue(Ref<SceneObject> listener) {
    const Ref<QuestJournal> journal = JournalOf(listener);
    if (!journal) return;
    if (!listener) listener = journal->Object();

    if (const AwaitedTalk awaited = FindAwaitedTalk(journal, Id); awaited.Node) {
        // Dialogue without a script ends its node, unless the node also waits for something else.
        Speak(*this, listener, awaited.Node->Dialogue, [awaited] {
            // The quest may have gone while the talk ran, and SetNodeState ignores one that is no
            // longer active. A node with conditions stays active, so its talk can be had again
            // until they hold.
            if (awaited.Owner && awaited.Node->Conditions.empty())
                awaited.Owner->SetNodeState(awaited.Node->Id, NodeState::Done);
        });
    } else if (const Ref<Quest> offer = FirstOffer(listener)) {
        // A talk that is broken off, or ignored because another runs, gives nothing, and the quest
        // stays on offer.
        Speak(*this, listener, offer->Offer, [journal, offer, giverId = Id] { journal->Give(offer, giverId); });
    }
}

void QuestGiver::RecordQuestsByState() {
    for (const auto& indicator : GetComponentsInChildren<QuestIndicator>()) indicator->Refresh();
}

}  // namespace Quests
