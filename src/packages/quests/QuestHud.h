#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "packages/quests/Quest.h"

namespace Quests {

/// Lists what the player's quests ask for now, and redraws whenever one changes. A redraw is `ClearContent`, one
/// `AddContents` for each list that shows something (fresh successes, background quests, missions last) and
/// `AddContentFinish`. Keep it on an object that stays active.
class QuestHud : public Engine::Component {
public:
    Engine::Ref<Engine::Gui::Label> LineTemplate;
    Engine::Ref<Engine::SceneObject> Container;  ///< The parent of the lines; it lays them out.
    float SuccessTime = 4.0f;                    ///< Seconds of game time for which a success stays listed.

    virtual void ClearContent();
    virtual void AddContents(const Contents& contents);
    /// Adds a `BodyText` as a line, and passes any other kind to `AddGenericContent`.
    virtual void AddContent(const QuestContent& content);
    virtual void AddGenericContent(const QuestContent& content);
    virtual void AddContentFinish() {}
    virtual Engine::Ref<Engine::SceneObject> currentContentContainer() const { return Container; }

    /// False while a quest that has succeeded is being drawn.
    bool IsDrawingActiveQuest() const { return drawingActiveQuest; }

    void WhenEnabled() override;
    void AfterFrame() override;
    void WhenDisabled() override;

protected:
    virtual void Draw(const std::vector<Engine::Ref<Quest>>& quests);
    void DrawActiveNodes(const Quest& quest);
    void AddLine(const std::string& text);

private:
    void NoteStateChange(const Message& message);

    std::vector<Engine::Ref<Engine::SceneObject>> lines;  ///< Kept from one redraw to the next.
    std::size_t linesInUse = 0;
    Engine::Ref<Quest> lastSuccess;
    float successEndTime = 0.0f;
    int drawnRevision = -1;
    bool drawingActiveQuest = false;
};

/// The journal's page: every mission by its title, with what it asks for now or how it ended.
class JournalDisplay : public QuestHud {
protected:
    void Draw(const std::vector<Engine::Ref<Quest>>& quests) override;
};

}  // namespace Quests
