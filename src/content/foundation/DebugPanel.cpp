#include "content/foundation/DebugPanel.h"

#include "content/foundation/Foundation.h"
#include "content/ui_kit/UiKit.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/economy/shop/ShopManager.h"
#include "game/foundation/debug/CheatManager.h"
#include "game/foundation/debug/PlayerKiller.h"
#include "game/foundation/debug/TestsHelper.h"
#include "game/foundation/save/ClearPrefsButton.h"
#include "game/foundation/settings/PanelSetting.h"

namespace Content {

using namespace Engine;
namespace At = Ui::At;
using Game::Character::Cheats::CheatManager;

void DebugPanelKey::EachFrame() {
    if (Input::Pressed(Key)) Panel->SetActive(!Panel->IsActive());
}

namespace {

constexpr Vec2 ButtonSize{330, 76};

Ui::Built<Gui::Button> Action(Ui::Parent grid, const std::string& text, Color color = Ui::Palette::Neutral) {
    return Ui::Button(grid, text, color).Size(ButtonSize.x, ButtonSize.y);
}

}  // namespace

void AddDebugPanel(CityStage& stage) {
    const auto panel =
        Ui::Plate(stage.Dialogs, Ui::Palette::Panel, 24).Named("Debug panel").Place(At::Right, {-30, 0}, {1080, 600});
    const auto tools = stage.Managers->AddChild("Debug tools");
    tools->AddComponent<DebugPanelKey>()->Panel = panel.Object();
    const auto cheats = tools->AddComponent<CheatManager>();
    cheats->cheatPanel = panel.Object();
    const auto helper = tools->AddComponent<Game::Tools::TestsHelper>();
    const auto prefs = tools->AddComponent<ClearPrefsButton>();

    Ui::Label(panel, "Debug (F9)", Ui::Type::Heading).Place(At::Top, {0, -20}, {600, 60});
    const auto grid = Ui::Grid(panel, ButtonSize, 16).Place(At::Top, {0, -100}, {1040, 480});
    Action(grid, "Full health", Ui::Palette::Health).OnClick(cheats, &CheatManager::AddHealth);
    Action(grid, "Reset stamina", Ui::Palette::Stamina).OnClick(cheats, &CheatManager::ResetStamina);
    Action(grid, "Add money", Ui::Palette::Good).OnClick(cheats, &CheatManager::AddMoney);
    Action(grid, "Add gems", Ui::Palette::Info).OnClick(cheats, &CheatManager::AddGems);
    Action(grid, "Add experience", Ui::Palette::Special).OnClick(cheats, &CheatManager::AddExperience);
    Action(grid, "Shop million", Ui::Palette::Good).OnClick([] { Game::Shop::ShopManager::Instance()->Hack(); });
    Action(grid, "Next task").OnClick(cheats, &CheatManager::CompleteTask);
    Action(grid, "Go to map mark").OnClick(cheats, &CheatManager::Teleport);
    Action(grid, "Switch cameras").OnClick([cheats] { cheats->ChangeCameraConfig(); });
    Action(grid, "Hurt the hero", Ui::Palette::Danger).OnClick(helper, &Game::Tools::TestsHelper::SetDamage);
    Action(grid, "Knock him down", Ui::Palette::Danger).OnClick(helper, &Game::Tools::TestsHelper::ChangeOnRagdoll);
    const auto kill = Action(grid, "Kill the hero", Ui::Palette::Danger);
    const auto killer =
        tools->AddComponent<PlayerKiller>([&](PlayerKiller& killer) { killer.KillButton = kill.Object(); });
    kill.OnClick(killer, &PlayerKiller::KillPlayer);
    Action(grid, "Delete all saves", Ui::Palette::Danger).OnClick(prefs, &ClearPrefsButton::Click);

    const auto testMode = Ui::Row(grid).Size(ButtonSize.x, ButtonSize.y);
    Ui::Label(testMode, "Test mode", Ui::Type::Strong).Size(200, ButtonSize.y);
    Ui::Toggle(testMode).Named("Test mode").OnChange([](bool on) {
        if (const auto settings = FindInScenes<Kr::Scripts::PanelSetting>()) settings->Hack(on);
    });
    panel.Object()->SetActive(false);
}

}  // namespace Content
