#include "content/economy/Achievements.h"
#include "content/interface/Panels.h"
#include "content/quests/Quests.h"
#include "game/economy/achievement_views/BonusInfoPrimitive.h"
#include "game/quests/hub/GameEventManager.h"
#include "game/quests/views/PhonePanel.h"
#include "game/quests/views/QwestCompleteViewController.h"

namespace Content {

using namespace Engine;
using namespace Game::GlobalComponent::Qwest;
namespace At = Ui::At;

namespace {

/// A card among the objectives that rings for a while.
Ref<PhonePanel> AddPhone(CityStage& stage) {
    const auto card =
        Ui::Plate(stage.Objectives, Ui::Palette::Info.Shaded(0.6f).WithAlpha(0.92f)).Named("Phone").Size(460, 150);
    const auto phone = card.Add<PhonePanel>();
    Ui::Picture(card, Ui::Icon::Chat, 56).Place(At::TopLeft, {18, -14});
    Ui::Label(card, "Incoming call", Ui::Type::Strong).Aligned(At::Left).Place(At::TopLeft, {90, -12}, {340, 40});
    Ui::Label(card, "Someone has a job for you.", Ui::Type::Caption)
        .Aligned(At::Left)
        .Place(At::TopLeft, {90, -50}, {340, 30});
    const auto buttons = Ui::Row(card, 12).Place(At::Bottom, {0, 12}, {420, 60});
    Ui::WithKey(Ui::Button(buttons, "Answer (Y)", Ui::Palette::Good, Ui::Icon::Check).Size(204, 60), Key::Y)
        .OnClick(phone, &PhonePanel::AnswerCall);
    Ui::WithKey(Ui::Button(buttons, "Hang up (N)", Ui::Palette::Danger, Ui::Icon::Close).Size(204, 60), Key::N)
        .OnClick(phone, &PhonePanel::CancelCall);
    card->Object().SetActive(false);
    return phone;
}

/// A large picture of what is given or offered.
Ref<BonusInfoPrimitive> ItemLine() {
    const auto root = Ui::Frame(SceneObject::CreateTemplate("Item")).Size(660, 170);
    const auto line = root.Add<BonusInfoPrimitive>();
    line->m_Icon = Ui::Picture(root, Ui::Icon::Gift, 160);
    return line;
}

Ref<BonusInfoPrimitive> MessageLine() {
    const auto root = Ui::Frame(SceneObject::CreateTemplate("Message")).Size(660, 56);
    const auto line = root.Add<BonusInfoPrimitive>();
    line->m_Label = Ui::Label(root, "", Ui::Type::Strong).Stretch({});
    return line;
}

/// The pay of a job, or what is offered at its end.
Ref<QwestCompleteViewController> AddJobDone(CityStage& stage) {
    const auto view = stage.AddManager<QwestCompleteViewController>("Job done");
    const Ui::DialogFrame dialog = Ui::Dialog(stage.Dialogs, "JOB DONE", {760, 600});
    dialog.Close.Hidden();
    view->m_ViewPanel = dialog.Root.Hidden();
    view->m_RewardContent = Ui::Column(dialog.Body, 10).Aligned(At::Centre).Stretch(Ui::Margins::All(10));
    view->m_InfoPrimitiveMoneyObject = RewardLine(Ui::Icon::Cash);
    view->m_InfoPrimitiveGemObject = RewardLine(Ui::Icon::Gem);
    view->m_InfoPrimitiveEXPObject = RewardLine(Ui::Icon::Star);
    view->m_InfoPrimitiveItemObject = ItemLine();
    view->m_InfoPrimitiveMessage = MessageLine();
    view->m_BuyButton = Ui::Button(dialog.Buttons, "Buy", Ui::Palette::Money, Ui::Icon::Cart).Hidden()->Object();
    const auto next = Ui::WithKey(Ui::Button(dialog.Buttons, "Continue"), Key::Enter)
                          .OnClick(view, &QwestCompleteViewController::Confirm);
    view->m_ContinueButtonImage = next->Object().GetComponent<Gui::Image>();
    view->m_BrightButtonColor = Ui::Swatch(Ui::Palette::Accent);
    view->m_DimButtonColor = Ui::Swatch(Ui::Palette::Neutral);
    return view;
}

}  // namespace

void AddJobWindows(CityStage& stage, Ref<GameEventManager> hub) {
    hub->PhonePanel = AddPhone(stage);
    AddJobDone(stage);  // The in-game screen, made later, finds it.
}

}  // namespace Content
