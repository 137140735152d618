/*
 * Builds a hidden panel of developer cheats and the tool components that its buttons call.
 * AddDebugPanel puts the tools under the stage's managers and the panel under its dialogs, then
 * binds each button to a tool's method or to a small lambda. DebugPanelKey flips the panel's
 * active state at a key press. The training dummy is built with the panel but stays inactive until
 * its button places it before the hero.
 */
#include "content/foundation/DebugPanel.h"

#include "content/foundation/Foundation.h"
#include "content/kit/MeshBuilder.h"
#include "content/kit/Models.h"
#include "content/kit/Palette.h"
#include "content/ui_kit/UiKit.h"
#include "content/world/Colliders.h"
#include "content/world/WorldLayers.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/economy/shop/ShopManager.h"
#include "game/foundation/debug/CheatManager.h"
#include "game/foundation/debug/DPSMeter.h"
#include "game/foundation/debug/PlayerKiller.h"
#include "game/foundation/debug/TestsHelper.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/foundation/save/ClearPrefsButton.h"
#include "game/foundation/settings/PanelSetting.h"
#include "game/player/hero/KrCharacter.h"

namespace Content {

using namespace Engine;
namespace At = Ui::At;
using Game::Character::Cheats::CheatManager;

// Works from the panel's present state, so it stays right if something else closes the panel. The
// component must sit outside the panel, or hiding the panel would stop the key as well. Panel has
// to be set before the first frame.
void DebugPanelKey::EachFrame() {
    if (Input::Pressed(Key)) Panel->SetActive(!Panel->IsActive());
}

namespace {

// Used for the grid's cells and for what goes in them. Three cells with gaps of 16 take 3 * 330 +
// 2 * 16 = 1022 of the grid's 1040, so the fifteen entries make five rows, 5 * 76 + 4 * 16 = 444
// high out of 480.
constexpr Vec2 ButtonSize{330, 76};
constexpr float DummyDistance = 2.5f;  ///< Metres ahead of the hero.

/// A straw figure on a post that takes no harm and logs the damage that it takes every ten seconds.
Ref<SceneObject> AddTrainingDummy(CityStage& stage) {
    MeshBuilder figure;
    figure.Paint(Palette::Brown).Cylinder({0, 0, 0}, {0, 1.9f, 0}, 0.05f);
    figure.Paint(Palette::Cream).BevelledBox({0, 1.2f, 0}, {0.55f, 0.7f, 0.3f}, 0.06f).Sphere({0, 1.75f, 0}, 0.17f);
    figure.Paint(Palette::Red)
        .Disc({0, 1.25f, 0.16f}, 0.16f, Vec3::Forward)
        .Beam({-0.5f, 1.45f, 0}, {0.5f, 1.45f, 0}, {0.12f, 0.12f});
    const auto dummy = stage.Scenery->AddChild("Training dummy");
    AddMesh(dummy, "Figure", figure.Build("Training dummy"));
    // The box is centred at 0.95 and 1.9 high, so it runs from the ground to the top of the post.
    const auto body = AddSolidBox(dummy, "Body", Layer::Character, {0, 0.95f, 0}, {0.6f, 1.9f, 0.4f});
    // The meter goes on the collider's own object, not on the dummy's root.
    body->Object().AddComponent<DPSMeter>([](DPSMeter& meter) { meter.Faction = Game::Factions::Faction::Gang; });
    dummy->SetActive(false);
    return dummy;
}

// Does nothing while there is no hero. The forward direction is flattened before it is normalised,
// so a tilted hero still gets the full distance along the ground: from (10, 0, 4) facing +z, the
// dummy lands at (10, 0, 6.5) and looks back along -z. Another press moves the same dummy.
void PlaceBeforeTheHero(Ref<SceneObject> dummy) {
    const auto hero = Kr::Scripts::GlobalVariables::Instance()->MainCharacter();
    if (!hero) return;
    const Vec3 ahead = hero->Object().Forward().Flat().Normalized();
    dummy->SetPose(hero->Object().Position() + ahead * DummyDistance, Quat::LookRotation(-ahead));
    dummy->SetActive(true);
}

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

    // The key is written out here, so a change to DebugPanelKey::Key needs a change to this text
    // too.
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
    // The killer wants the button and the button wants the killer, so the button is made first and
    // its click is bound last.
    const auto killer =
        tools->AddComponent<PlayerKiller>([&](PlayerKiller& killer) { killer.KillButton = kill.Object(); });
    kill.OnClick(killer, &PlayerKiller::KillPlayer);
    Action(grid, "Delete all saves", Ui::Palette::Danger).OnClick(prefs, &ClearPrefsButton::Click);
    // The dummy is made once, while the panel is built; the lambda keeps it and each click only
    // moves it.
    Action(grid, "Training dummy").OnClick([dummy = AddTrainingDummy(stage)] { PlaceBeforeTheHero(dummy); });

    const auto testMode = Ui::Row(grid).Size(ButtonSize.x, ButtonSize.y);
    Ui::Label(testMode, "Test mode", Ui::Type::Strong).Size(200, ButtonSize.y);
    // The settings panel is looked up at each change, and without one the switch has no effect.
    Ui::Toggle(testMode).Named("Test mode").OnChange([](bool on) {
        if (const auto settings = FindInScenes<Kr::Scripts::PanelSetting>()) settings->Hack(on);
    });
    // Starts closed, so the first press of the key opens it.
    panel.Object()->SetActive(false);
}

}  // namespace Content
