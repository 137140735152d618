/*
 * Builds the tutorial card and the steps behind it. One shared TutorialData holds the order of the
 * steps, and a watcher for each lesson shows or hides its page as that step is highlighted or
 * returns to normal. The skip button and the first two story missions move the course forward
 * through SkipTo. AddTutorial returns the event of the final step, so its caller can react when
 * the lessons are over.
 */
#include "content/controls/ControlWidgets.h"
#include "content/interface/Panels.h"
#include "content/quests/Missions.h"
#include "content/quests/Quests.h"
#include "engine/core/Containers.h"
#include "engine/ui/Canvas.h"
#include "game/quests/tutorial/ClickableReverse.h"
#include "game/quests/tutorial/TutorialData.h"
#include "game/quests/tutorial/TutorialManager.h"
#include "game/quests/tutorial/TutorialObject.h"
#include "packages/events/AssetEvent.h"
#include "packages/quests/Messages.h"
#include "packages/quests/QuestControl.h"

namespace Content {

using namespace Engine;
using namespace Kr::Scripts;
namespace At = Ui::At;

namespace {

// Step is used both as the step's name in the course and as the name of its page, so it must be
// unique among the lessons. The two texts are alternatives for keyboard and touch players.
struct Lesson {
    const char* Step;
    const char* ForKeys;
    const char* ForTouch;
};

// These two steps are named because missions and the skip button jump to them. Finished has no
// lesson and so no page.
constexpr const char* DrivingStep = "FirstCar";
constexpr const char* LastStep = "Finished";
// The order here is the order of the course: FirstMove is step 0 and FirstCar is step 3, with
// Finished added after them as step 4.
constexpr std::array Lessons{Lesson{"FirstMove", "Walk with W, A, S and D. Look around with the mouse.",
                                    "Walk with the stick. Drag on the right to look around."},
                             Lesson{"FirstMission", "Click to attack. Mind the passers-by!",
                                    "Tap the big button to attack. Mind the passers-by!"},
                             Lesson{"FirstTalk", "Mara has work for you. Walk up to the yellow marker.",
                                    "Mara has work for you. Walk up to the yellow marker."},
                             Lesson{DrivingStep, "Stand by a car's door and press F to get in.",
                                    "Stand by a car's door and tap the door button to get in."}};

// Built once and shared, so the manager and SkipTo work on the same progress.
Ref<TutorialData> Course() {
    static const auto course = [] {
        const auto data = MakeAsset<TutorialData>("Tutorial");
        data->stepTutorial = MakeAsset<Events::AssetEvent>("Tutorial step");
        for (const Lesson& lesson : Lessons) data->steps.push_back(lesson.Step);
        data->steps.push_back(LastStep);
        return data;
    }();
    return course;
}

// Moves forward only. From step 1 a skip to FirstCar jumps to 3, but from step 3 or 4 the same
// call does nothing, so a late trigger cannot bring back lessons already passed.
void SkipTo(const std::string& step) {
    const int index = IndexOf(Course()->steps, step);
    if (Course()->StepIndex() < index) Course()->SetStep(index);
}

// Each watcher is a further component on the host, not on a page, since the pages start hidden.
Ref<TutorialObject> WatchStep(Ref<SceneObject> host, const std::string& step) {
    const auto watch = host->AddComponent<TutorialObject>();
    watch->stepTutorial = step;
    return watch;
}

void AddLesson(Ui::Parent card, Ref<SceneObject> host, const Lesson& lesson) {
    // All pages share one rectangle and start hidden. The side insets keep the text clear of the
    // icon, which ends 64 from the left, and of the skip button, which reaches 90 in from the
    // right.
    const auto page = Ui::Group(card, lesson.Step).Stretch({80, 8, 96, 8}).Hidden();
    Ui::Paragraph(Ui::KeysOnly(page), lesson.ForKeys, {24, true}).Aligned(At::Left).Stretch();
    Ui::Paragraph(Ui::TouchOnly(page), lesson.ForTouch, {24, true}).Aligned(At::Left).Stretch();
    const auto watch = WatchStep(host, lesson.Step);
    // The page's object is captured by value, because the local handle is gone by the time the
    // event fires.
    watch->highlightEvent.Bind([page = page.Object()] { page->SetActive(true); });
    watch->normalEvent.Bind([page = page.Object()] { page->SetActive(false); });
}

/// Whoever starts on the story without waiting to be taught leaves the lessons behind.
void SkipWhenMissionStarts(Ref<SceneObject> host, const Mission& mission, const std::string& step) {
    const auto control = host->AddComponent<Quests::QuestControl>();
    control->AwaitedMessage = Quests::Messages::NewQuest;
    control->AwaitedParameter = mission.Quest->Id;
    // The step is copied into the handler, since the reference passed in may not outlive this
    // call.
    control->Heard.Bind([step] { SkipTo(step); });
}

}  // namespace

// The lessons are only hints on a card: none of them holds the game or keeps a finger from a control.
Event<>& AddTutorial(CityStage& stage) {
    const auto manager = stage.AddManager<TutorialManager>("Tutorial");
    const Ref<SceneObject> host = manager->Object();
    const auto card =
        Ui::Plate(stage.Objectives, Ui::Palette::Info.Shaded(0.6f).WithAlpha(0.9f)).Named("Lesson").Size(460, 132);
    // A finger on the card is passed on to whatever control lies under it.
    card->TakesPointer = true;
    // Inactive objects are included in the search, so the canvas is found even if a parent is
    // switched off while the scene is being built.
    card.Add<Game::GlobalComponent::Training::ClickableReverse>()->RootRaycaster =
        card.Object()->GetComponentInParent<Gui::Canvas>(Inactive::Include);
    Ui::Picture(card, Ui::Icon::Info, 48).Place(At::Left, {16, 0});
    const auto skip =
        Ui::CardButton(card, Ui::Palette::Glass).Named("Skip tutorial").Place(At::Right, {-10, 0}, {80, 72});
    Ui::Label(Ui::TouchOnly(skip), "Skip", {22, true}).Stretch();
    const auto keys = Ui::KeysOnly(skip);
    Ui::Label(keys, "Skip", {20, true}).Top(34, {.Top = 6});
    Ui::Label(keys, "(K)", {20, true}).Bottom(30, {.Bottom = 6});
    Ui::WithKey(skip, Key::K).OnClick([] { SkipTo(LastStep); });

    manager->tutorialData = Course();
    manager->container = Ui::AsPanel(card);
    for (const Lesson& lesson : Lessons) {
        manager->stepTutorialToShow.push_back(lesson.Step);
        AddLesson(card, host, lesson);
    }
    // Starting the first mission from step 0 jumps to step 3, leaving the driving lesson still to
    // come; starting the second ends the course. The story therefore needs at least two missions.
    SkipWhenMissionStarts(host, StoryMissions().at(0), DrivingStep);
    SkipWhenMissionStarts(host, StoryMissions().at(1), LastStep);
    // The reference points into a component on the host, so it is valid only as long as that
    // component exists.
    return WatchStep(host, LastStep)->highlightEvent;
}

}  // namespace Content
