/*
 * Places two playable cabinets at the casino's door and ties each to a game on its own closed
 * screen. AddCasino makes the manager and the tables, and AddMachine gives each table a prompt, a
 * cabinet, a trigger and an entry in the manager's list. The trigger knows its game only by the
 * index of that entry. While a table's screen is enabled, the Seat on it holds the city paused.
 */
#include "content/casino/Casino.h"

#include "content/casino/Games.h"
#include "content/casino/Pictures.h"
#include "content/city/Places.h"
#include "content/controls/ControlWidgets.h"
#include "content/kit/Materials.h"
#include "content/kit/MeshBuilder.h"
#include "content/kit/Models.h"
#include "content/kit/Palette.h"
#include "content/world/Colliders.h"
#include "content/world/WorldLayers.h"
#include "engine/core/Containers.h"
#include "engine/core/Frame.h"
#include "engine/render/SpriteRenderer.h"
#include "game/controls/widgets/InputButton.h"
#include "game/foundation/settings/GameplayUtils.h"
#include "game/minigames/entry/EnterGambleButton.h"
#include "game/minigames/entry/MinigameManager.h"

namespace Content {

using namespace Engine;
using Code::Game::Gambles::MinigameManager;

namespace {

/// Stops the city and puts its HUD away for as long as a game's screen shows.
class Seat : public Component {
public:
    Ref<SceneObject> Hud;

    void WhenEnabled() override {
        GameplayUtils::PauseGame();
        Hud->SetActive(false);
    }
    void WhenDisabled() override {
        // When the whole game quits there is no city to resume, so nothing is touched.
        if (Frame::IsQuitting()) return;
        GameplayUtils::ResumeGame();
        // The HUD may be destroyed before the screen when a scene is torn down, so the reference
        // is checked here but not on enabling.
        if (Hud) Hud->SetActive(true);
    }
};

/// A cabinet behind the spot, with three of the game's pictures on its screen.
void AddCabinet(Ref<SceneObject> spot, Color color, const std::array<Ref<Sprite>, 3>& pictures) {
    const auto cabinet = spot->AddChild("Cabinet", {0, 0, -1.3f});
    MeshBuilder body;
    // The points are a side profile in depth and height, drawn out to a width of 1.4. The shelf
    // for the buttons reaches 0.6 forward, and the upper front stands back at 0.25.
    body.Paint(color).Extrusion(
        {{-0.4f, 0}, {0.4f, 0}, {0.4f, 0.85f}, {0.6f, 0.95f}, {0.6f, 1.05f}, {0.25f, 1.2f}, {0.25f, 2}, {-0.4f, 2}},
        1.4f);
    body.Paint(Palette::Gold).BevelledBox({0, 2.1f, -0.02f}, {1.5f, 0.24f, 0.84f}, 0.05f);
    for (const float x : {-0.4f, 0.0f, 0.4f}) body.Cylinder({x, 1.05f, 0.44f}, {x, 1.16f, 0.47f}, 0.08f);
    // Sub-mesh 1 takes the second material in the list below, so the screen and the lamps glow and
    // the rest stays matte. The panel lies at 0.26, just before the front at 0.25, and the
    // pictures at 0.28 clear both.
    body.SubMesh(1).Paint(Palette::Cream).Panel({0, 1.6f, 0.26f}, {1.24f, 0.62f}, Vec3::Forward).Paint(Palette::Lamp);
    for (const float x : {-0.6f, -0.3f, 0.0f, 0.3f, 0.6f}) body.Sphere({x, 2.1f, 0.42f}, 0.06f, 6);
    AddMesh(cabinet, "Body", body.Build("Cabinet"), {}, {Materials::Matte(), Materials::Glowing()});
    AddSolidBox(cabinet, "Solid", Layer::Furniture, {0, 1.1f, 0.05f}, {1.4f, 2.2f, 0.9f});

    constexpr float Pitch = 0.39f;
    float x = Pitch;
    // The faces are turned half round, which mirrors their x axis. Running x from 0.39 through 0
    // to -0.39 therefore keeps the pictures in reading order.
    for (const Ref<Sprite>& picture : pictures) {
        const auto face = cabinet->AddChild("Picture", {x, 1.6f, 0.28f}, Quat::FromYaw(180));
        face->SetLocalScale(Vec3::One * 0.19f);
        face->AddComponent<SpriteRenderer>()->Sprite = picture;
        x -= Pitch;
    }
}

void AddMachine(CityStage& stage, MinigameManager& list, CasinoGame game, Casino::Table table, Color color,
                const std::array<Ref<Sprite>, 3>& pictures) {
    table->MinigameUi->AddComponent<Seat>()->Hud = stage.Hud;

    const auto prompt = Ui::PromptButton(stage.Prompts, "Gamble", Ui::Icon::Dice, "G");
    prompt.Add<Game::GlobalComponent::InputButton>()->InputButtonName = "Gamble";

    const Pose place = CasinoSpot(game);
    const auto spot = list.Object().AddChild(table->MinigameUi->Name(), place.Position, place.Rotation);
    AddCabinet(spot, color, pictures);
    MakeTriggerSphere(spot, Layer::Zone, 1.3f, Vec3::Up);
    // The index is the list's size before the entry is added: 0 for the slots and 1 for poker.
    // Pushing the entry first would point the trigger one too far.
    spot->AddComponent<Code::Game::Gambles::UI::EnterGambleButton>()->miniGameIndex = SizeOf(list.miniGames);
    list.miniGames.push_back({prompt, table, Ui::IconOf(prompt), pictures.front()});
}

}  // namespace

Pose CasinoSpot(CasinoGame game) {
    // The two spots differ only in the sign of the sideways offset, 3 and -3, which keeps the
    // cabinets apart. The casino must have at least one landmark, since the first is taken
    // unchecked.
    return Places::LandmarksOf(Places::Venue::Casino).front().Forecourt(2, game == CasinoGame::Slots ? 3.0f : -3.0f);
}

void AddCasino(CityStage& stage) {
    using namespace Casino;
    using Code::Game::Gambles::Pocker::Cards::Card;
    using enum Code::Game::Gambles::Pocker::Cards::Suits;
    MinigameManager& list = *stage.AddManager<MinigameManager>("Casino");
    const auto seven = SymbolSprite(Symbol::Seven);
    AddMachine(stage, list, CasinoGame::Slots, AddSlots(stage.Screens), Palette::Red, {seven, seven, seven});
    AddMachine(stage, list, CasinoGame::Poker, AddPoker(stage.Screens), Palette::Green,
               {AceOfSpades(), CardFace(Hearts, Card::Ace), CardBack()});
}

}  // namespace Content
