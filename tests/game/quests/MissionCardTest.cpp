/*
 * Gives three quests in turn and checks the text, colour and icon that the HUD card shows for
 * each. The look is found in two steps: the reward config ties a quest to a marker, and the legend
 * ties that marker to an icon and a colour. A quest that drops out at either step must leave the
 * card as it was.
 */
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/economy/rewards/QuestRewardConfig.h"
#include "game/quests/framework/Kr_QuestHUD.h"
#include "game/ui/kit/UIElement.h"
#include "game/ui/map/NavigatorConfig.h"
#include "game/ui/styling/GroupColorUI.h"
#include "packages/markers/MarkerSettings.h"
#include "packages/quests/QuestJournal.h"
#include "packages/quests/StockParts.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Kr::Scripts;
using OmbrixEngine::UI::UIElement;

namespace {

// The two colours differ, so a card that was left alone can be told from one that the legend
// coloured.
const Color Plain{0.2f, 0.2f, 0.2f, 1};
const Color StoryGold{1, 0.8f, 0.1f, 1};

/// The mission card on the HUD, and a legend that colours only the story.
class MissionCard : public Testing::EngineTest {
protected:
    // The members below have their initialisers run before this body, so the HUD, the rewards and
    // both icons already exist when they are wired together here.
    MissionCard() {
        hud->LineTemplate = SceneObject::CreateTemplate("Line")->AddComponent<Gui::Label>();
        hud->contentContainer = Spawn<UIElement>();
        hud->completeContainer = Spawn<UIElement>();
        hud->timeRequire = Spawn<UIElement>();
        hud->timeRequireText = Spawn<Gui::Label>();
        hud->icon = Spawn<Gui::Image>();
        hud->color = hud->Object().AddComponent<GroupColorUI>();

        const auto story = MakeAsset<Markers::MarkerSettings>("Story marker");
        const auto unlisted = MakeAsset<Markers::MarkerSettings>("Marker with no legend");
        MakeAsset<NavigatorConfig>("Legend")->Elements = {{.setting = story, .icon = storyIcon, .color = StoryGold}};
        // "errand" has a marker that the legend does not list, and "stranger" is left out of this
        // table altogether, so each of them fails at a different step of the lookup.
        rewards->questNavigator = {{.quests = {Mission("story")}, .navigator = story},
                                   {.quests = {Mission("errand")}, .navigator = unlisted}};
    }

    // Returns the quest already made under this id, if there is one. The quest given in the test
    // must be the same asset that the constructor put in the reward table, or the lookup would not
    // match it.
    Ref<Quests::Quest> Mission(const std::string& id) {
        if (const auto made = Quests::Quest::FindAsset(id)) return made;
        const auto quest = MakeAsset<Quests::Quest>(id);
        quest->Id = id;
        Quests::QuestNode& goal = quest->AddNode("goal");
        goal.Hud.push_back(Quests::BodyText("Objective of " + id));
        // No test sends this message, so the quest stays on its goal and the card stays up while
        // it is examined.
        goal.Conditions.push_back(Quests::MessageCondition("Never"));
        return quest;
    }

    // Reads the first label found under the content container, or gives an empty text when the
    // card has no line.
    std::string CardText() const {
        const auto line = hud->contentContainer->GetComponentInChildren<Gui::Label>();
        return line ? line->Text : std::string();
    }

    Ref<Quests::QuestJournal> journal = Spawn<Quests::QuestJournal>();
    Ref<QuestRewardConfig> rewards = Spawn<QuestRewardConfig>();
    Ref<Kr_QuestHUD> hud = Spawn<Kr_QuestHUD>();
    Ref<Sprite> plainIcon = MakeAsset<Sprite>("Plain icon");
    Ref<Sprite> storyIcon = MakeAsset<Sprite>("Story icon");
};

TEST_F(MissionCard, TakesTheLegendsColourOnlyWhereTheLegendHasOne) {
    struct Case {
        std::string Quest;
        Color Tint;
        Ref<Sprite> Icon;
    };
    // Listed with a legend line; listed under a marker the legend lacks; listed nowhere.
    for (const Case& expected :
         {Case{"story", StoryGold, storyIcon}, Case{"errand", Plain, plainIcon}, Case{"stranger", Plain, plainIcon}}) {
        // Without this reset, "errand" would start with the gold and the icon that "story" left
        // behind.
        hud->color->SetColor(Plain);
        hud->icon->Sprite = plainIcon;
        const auto quest = Quests::GiveQuest(Mission(expected.Quest));
        RunFrames();
        EXPECT_EQ(CardText(), "Objective of " + expected.Quest);
        EXPECT_TRUE(hud->icon->Object().IsActive()) << expected.Quest;
        EXPECT_EQ(hud->color->Color(), expected.Tint) << expected.Quest;
        EXPECT_TRUE(hud->icon->Sprite == expected.Icon) << expected.Quest;
        // The quest is removed and frames are run before the next one is given, so that only one
        // quest at a time asks for the card.
        journal->Delete(quest);
        RunFrames();
    }
}

}  // namespace
