/*
 * Turns the state of the quests into lines of text. Each frame `AfterFrame` compares the shared
 * quest revision with the one drawn last, and a difference leads to a redraw. Text ends up in
 * `AddLine`, which takes line objects from a pool, so `ClearContent` has to run before the first
 * line. News of a success draws nothing by itself: it notes the quest and an end time, which later
 * frames go by.
 */
#include "packages/quests/QuestHud.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "packages/quests/QuestJournal.h"
#include "packages/quests/StockParts.h"

using namespace Engine;

namespace Quests {

void QuestHud::ClearContent() {
    for (const Ref<SceneObject>& line : lines) {
        if (line) line->SetActive(false);
    }
    linesInUse = 0;
}

void QuestHud::AddContents(const Contents& contents) {
    for (const auto& content : contents) AddContent(*content);
}

void QuestHud::AddContent(const QuestContent& content) {
    if (dynamic_cast<const BodyText*>(&content)) {
        AddLine(content.RuntimeText());
    } else {
        AddGenericContent(content);
    }
}

void QuestHud::AddGenericContent(const QuestContent& content) {
    for (const std::string& text : content.GetQuestContents()) AddLine(text);
}

void QuestHud::AddLine(const std::string& text) {
    // With 3 lines kept and 3 in use, an empty slot is added and filled below; with 2 in use, the
    // third object is used again.
    if (linesInUse == lines.size()) lines.emplace_back();
    Ref<SceneObject>& line = lines[linesInUse++];
    const Ref<SceneObject> container = currentContentContainer();
    if (!line) line = Instantiate(LineTemplate, container)->Object();
    // The container comes from a virtual method and may differ from line to line, so a kept line
    // may have to move.
    if (line->Parent() != container) line->SetParent(container, Keep::LocalPose);
    line->SetSiblingIndex(-1);
    line->GetComponent<Gui::Label>()->Text = text;
    line->SetActive(true);
}

void QuestHud::WhenEnabled() {
    drawnRevision = -1;
    Messages::Listen(this, &QuestHud::NoteStateChange, Messages::StateChanged);
}

void QuestHud::WhenDisabled() {
    Messages::StopListening(this, Messages::StateChanged);
}

void QuestHud::NoteStateChange(const Message& message) {
    const Ref<Quest> quest = message.Sender.As<Quest>();
    // A later success takes the place of the one shown: with 4 seconds each, successes at 10 and
    // 12 leave only the second, until 16.
    if (quest && quest->State() == QuestState::Successful && !quest->SuccessHud.empty()) {
        lastSuccess = quest;
        successEndTime = Time::Now() + SuccessTime;
    }
}

void QuestHud::AfterFrame() {
    if (lastSuccess && Time::Now() >= successEndTime) {
        lastSuccess = nullptr;
        // The end of the time changes no quest, so the revision alone would not cause the redraw
        // that removes the success.
        drawnRevision = -1;
    }
    if (drawnRevision == Quest::Revision()) return;
    // Noted before drawing, so a change made while drawing is picked up in the next frame.
    drawnRevision = Quest::Revision();
    ClearContent();
    if (const auto journal = QuestJournal::OfPlayer()) Draw(journal->Quests());
    AddContentFinish();
}

void QuestHud::Draw(const std::vector<Ref<Quest>>& quests) {
    if (lastSuccess) {
        drawingActiveQuest = false;
        AddContents(lastSuccess->SuccessHud);
    }
    for (const bool missions : {false, true}) {
        for (const Ref<Quest>& quest : quests) {
            if (quest->IsMission() == missions) DrawActiveNodes(*quest);
        }
    }
}

void QuestHud::DrawActiveNodes(const Quest& quest) {
    drawingActiveQuest = true;
    for (const QuestNode& node : quest.Nodes) {
        if (node.State() == NodeState::Active && !node.Hud.empty()) AddContents(node.Hud);
    }
}

void JournalDisplay::Draw(const std::vector<Ref<Quest>>& quests) {
    for (const Ref<Quest>& quest : quests) {
        if (!quest->IsMission()) continue;
        AddLine(fmt::format("<b>{}</b> ({})", quest->Title, Engine::EnumName(quest->State())));
        DrawActiveNodes(*quest);
    }
}

}  // namespace Quests
