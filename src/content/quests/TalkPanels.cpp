/*
 * Builds the hidden screens that take over while people talk: conversations, task dialogs and the
 * cutscene view with its black bars. The first two each get a speech box from one shared builder,
 * and a press on it calls Continue on the manager that supplies the lines. Task dialogs and
 * cutscenes share a panel switcher, whose first panel must be set before the cutscene panel reads
 * it. Conversations do without the switcher and send cues on opening and closing instead.
 */
#include "content/controls/ControlWidgets.h"
#include "content/interface/Panels.h"
#include "content/quests/Quests.h"
#include "engine/animation/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "game/quests/cutscenes/CutscenePanel.h"
#include "game/quests/dialog/DialogManager.h"
#include "game/ui/menus/MenuPanelManager.h"
#include "game/ui/widgets/UIPanelHide.h"
#include "packages/quests/Conversation.h"

namespace Content {

using namespace Engine;
namespace At = Ui::At;

namespace {

/// A hidden screen with a speaker's name and line at its foot. A tap anywhere, or Enter, goes on.
struct SpeechBox {
    Ui::Built<Gui::Button> Screen;
    Ref<Gui::Label> Speaker;
    Ref<Gui::Label> Line;
};

// Both labels start empty and are returned for the caller's manager to fill. The whole screen is
// one clear button, so the caller has a single click to bind.
SpeechBox AddSpeechBox(Ui::Parent parent, const std::string& name) {
    constexpr float Width = 1200;
    const auto screen = Ui::CardButton(parent, Color::Clear).Named(name).Hidden();
    Ui::WithKey(screen, Key::Enter);
    const auto box =
        Ui::Plate(screen, Ui::Palette::Panel.WithAlpha(0.94f), 24).Place(At::Bottom, {0, 50}, {Width, 230});
    const auto hint = [](Ui::Parent device, const std::string& text) {
        Ui::Label(device, text, Ui::Type::Caption).Aligned(At::Right).Place(At::BottomRight, {-Ui::Inset, 14});
    };
    // Both hints have the same place in the box, as each is meant for a different kind of device.
    hint(Ui::KeysOnly(box), "Enter to go on");
    hint(Ui::TouchOnly(box), "Tap to go on");
    return {
        screen,
        Ui::Label(box, "", {36, true, Ui::Palette::Accent}).Aligned(At::Left).Top(50, {Ui::Inset, 0, Ui::Inset, 18}),
        Ui::Paragraph(box, "", {34}).Place(At::TopLeft, {Ui::Inset, -78}, {Width - 2 * Ui::Inset, 100})};
}

void AddConversation(CityStage& stage) {
    const auto conversation = stage.AddManager<Quests::Conversation>("Conversation");
    const SpeechBox box = AddSpeechBox(stage.Lines, "Conversation");
    conversation->Panel = box.Screen.OnClick(conversation, &Quests::Conversation::Continue);
    conversation->SpeakerLabel = box.Speaker;
    conversation->LineLabel = box.Line;
    // The closing cues reverse the opening ones. A cue added to one list needs its opposite in the
    // other, or its effect outlasts the conversation.
    conversation->OpeningCues = {{"VistrelConversation", {"true"}}, {"ActivePC", {"false"}}};
    conversation->ClosingCues = {{"VistrelConversation", {"false"}}, {"ActivePC", {"true"}}};
}

void AddTaskDialogs(CityStage& stage, Ref<MenuPanelManager> switcher) {
    using Game::DialogSystem::DialogManager;
    const auto manager = stage.AddManager<DialogManager>("Task dialogs");
    const SpeechBox box = AddSpeechBox(stage.Lines, "Task dialog");
    // The switcher handles panels by their Animator, so this box needs one; the conversation's box
    // does not.
    box.Screen.OnClick(manager, &DialogManager::Continue).Add<Animator>();
    manager->DialogPanel = box.Screen;
    manager->ActorText = box.Speaker;
    manager->DialogText = box.Line;
    manager->MenuManager = switcher;
    // The on-screen controls make way for the lines too, as they do nothing while the lines hold the game.
    stage.Controls->AddComponent<Game::UI::UIPanelHide>([&](Game::UI::UIPanelHide& fade) {
        fade.m_AnimationTarget = stage.Controls->GetOrAddComponent<Gui::CanvasGroup>();
        fade.m_ObservObjects = {box.Screen.Object()};
    });
}

void AddCutscenePanel(CityStage& stage, Ref<MenuPanelManager> switcher) {
    constexpr float BarHeight = 110;
    const auto screen = Ui::Backdrop(stage.Screens, Color::Clear).Named("Cutscene").Hidden();
    Ui::Backdrop(screen, Color::Black).Top(BarHeight);
    Ui::Backdrop(screen, Color::Black).Bottom(BarHeight);
    const Ui::Element element = Ui::AsPanel(screen);
    for (const Ref<SceneObject>& layer : {stage.Controls, stage.Marks}) {
        // The layer is captured by value, because the list this loop runs over is gone when the
        // loop ends.
        element->_onShowBoundEvent.Bind([layer] { layer->SetActive(false); });
        element->_onHideBoundEvent.Bind([layer] {
            // The layer may have been destroyed by the time the cutscene closes.
            if (layer) layer->SetActive(true);
        });
    }
    const auto panel = screen.Add<Game::GlobalComponent::CutscenePanel>();
    panel->CutsceneAnimator = screen.Add<Animator>();
    // Copied now, so a later change to FirstOpen would not reach the cutscene panel.
    panel->mainAnimator = switcher->FirstOpen;
    panel->MenuManager = switcher;
}

}  // namespace

void AddTalkPanels(CityStage& stage) {
    AddConversation(stage);
    // A task's dialog and a cutscene take the place of the HUD's displays.
    const auto switcher = stage.AddManager<MenuPanelManager>("Panel switcher");
    switcher->FirstOpen = stage.Displays->GetOrAddComponent<Animator>();
    AddTaskDialogs(stage, switcher);
    AddCutscenePanel(stage, switcher);
}

}  // namespace Content
