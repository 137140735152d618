/*
 * Adds to the library's quest HUD a timer, a legend colour and icon, and containers that show only
 * when they have something in them. ClearContent resets three flags, AddContent sets them as
 * entries arrive, and AddContentFinish passes them on to the containers. IsDrawingActiveQuest
 * picks both the flag and the container for an entry, so the two stay in step.
 */
#include "game/quests/framework/Kr_QuestHUD.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/economy/rewards/QuestRewardConfig.h"
#include "game/quests/framework/Missions.h"
#include "game/quests/framework/TimeContent.h"
#include "game/ui/kit/UIElement.h"
#include "game/ui/map/NavigatorConfig.h"
#include "game/ui/map/NavigatorElement.h"
#include "game/ui/styling/GroupColorUI.h"
#include "packages/quests/Quest.h"
#include "packages/quests/QuestHud.h"
#include "packages/quests/QuestPart.h"

using namespace Engine;

namespace Kr::Scripts {

namespace {

/// How the map's legend draws the quest's marker; null when it has none.
const NavigatorElement* LegendOf(const std::string& questId) {
    const auto rewards = QuestRewardConfig::Instance();
    const auto legend = NavigatorConfig::Instance();
    if (!rewards || !legend) return nullptr;
    // The first group that lists the quest decides. If the legend has no element for that group's
    // navigator, the answer is null and later groups aren't tried.
    for (const QuestNavigator& entry : rewards->questNavigator) {
        if (std::ranges::none_of(entry.quests, [&](const auto& quest) { return quest->Id == questId; })) continue;
        // The pointer returned refers into the legend's own list, so it is meant for immediate use
        // and not for keeping.
        const auto element = std::ranges::find(legend->Elements, entry.navigator, &NavigatorElement::setting);
        return element == legend->Elements.end() ? nullptr : &*element;
    }
    return nullptr;
}

bool IsTimer(const Quests::QuestContent& content) {
    return dynamic_cast<const TimeContent*>(&content) != nullptr;
}

}  // namespace

void Kr_QuestHUD::ClearContent() {
    QuestHud::ClearContent();
    showContent = showTimer = showComplete = false;
}

void Kr_QuestHUD::AddContents(const Quests::Contents& contents) {
    // Hidden until AddContent accepts an entry, so the icon stays away when there are no entries
    // or only those of daily quests.
    icon->Object().SetActive(false);
    QuestHud::AddContents(contents);
}

void Kr_QuestHUD::AddContent(const Quests::QuestContent& content) {
    const Ref<Quests::Quest> quest = content.GetQuest();
    if (Missions::IsDaily(quest)) return;
    icon->Object().SetActive(true);
    QuestHud::AddContent(content);
    (IsDrawingActiveQuest() ? showContent : showComplete) = true;
    if (IsTimer(content)) {
        showTimer = true;
        timeRequireText->Text = content.RuntimeText();
    }
    if (const NavigatorElement* legend = LegendOf(quest->Id)) {
        color->SetColor(legend->color);
        icon->Sprite = legend->icon;
    }
}

// A timer has a label of its own, which AddContent fills, so it is kept out of the generic lines
// and not drawn twice.
void Kr_QuestHUD::AddGenericContent(const Quests::QuestContent& content) {
    if (!IsTimer(content)) QuestHud::AddGenericContent(content);
}

void Kr_QuestHUD::AddContentFinish() {
    QuestHud::AddContentFinish();
    contentContainer->ToggleValue(showContent);
    timeRequire->ToggleValue(showTimer);
    completeContainer->ToggleValue(showComplete);
}

Ref<SceneObject> Kr_QuestHUD::currentContentContainer() const {
    return (IsDrawingActiveQuest() ? contentContainer : completeContainer)->Object();
}

}  // namespace Kr::Scripts
