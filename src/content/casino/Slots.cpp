/*
 * Builds two slot machines with the same pay lines: a flat one whose strips scroll inside the
 * screen, and a solid one whose drums turn on a stand in the world. Both make a TableScreen, then
 * a machine component with its slots and three reels, and end in Equip, which joins the pay table,
 * the manager and the buttons to it. A symbol's number ties the parts together: it picks the
 * sprite, the entry in the machine's slots and the place on the reel, so these have to keep the
 * same order.
 */
#include "content/casino/Games.h"
#include "content/casino/Pictures.h"
#include "content/casino/TableScreen.h"
#include "content/foundation/SoundSources.h"
#include "content/kit/MeshBuilder.h"
#include "content/kit/Models.h"
#include "content/kit/Palette.h"
#include "content/sounds/Sounds.h"
#include "engine/core/Containers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Clip.h"
#include "game/minigames/slots/BetInterface.h"
#include "game/minigames/slots/ReelMachine.h"
#include "game/minigames/slots/ReelRotation.h"
#include "game/minigames/slots/Slot.h"
#include "game/minigames/slots/SlotCombinationManager.h"
#include "game/minigames/slots/SlotMachineManager.h"
#include "game/minigames/slots/StopSpinning.h"
#include "game/minigames/slots/UiReelRotation.h"

namespace Content::Casino {

using namespace Engine;
using namespace Code::Game::Gambles::SlotMachine;
namespace At = Ui::At;

namespace {

constexpr int ReelCount = 3;
constexpr int StripPitch = 300;  ///< Units from one symbol to the next; a window shows one at a time.
// Whole degrees between neighbouring faces of a drum: 360 / 6 = 60. The division drops a
// remainder, so a symbol count that does not divide 360 would leave one gap wider than the others.
constexpr int DrumPitch = 360 / SymbolCount;

struct Line {
    std::array<Symbol, ReelCount> Symbols;
    int Factor;
};

// A mixed line is met by 24 of the 216 landings, so the machine returns 204 / 216 of what it takes.
using enum Symbol;
// The 24 are the 3 x 3 x 3 mixes of a family less its 3 triples, which have lines of their own.
// One landing for each triple gives 30 + 18 + 12 + 10 + 8 + 6 = 84, and the mixed lines add 24 x 3
// = 72 and 24 x 2 = 48, which makes 204. A changed factor changes this sum.
constexpr Line Lines[] = {
    {{Seven, Seven, Seven}, 30},      {{Diamond, Diamond, Diamond}, 18}, {{Horseshoe, Horseshoe, Horseshoe}, 12},
    {{Heart, Heart, Heart}, 10},      {{Lemon, Lemon, Lemon}, 8},        {{Cherry, Cherry, Cherry}, 6},
    {{Seven, Diamond, Horseshoe}, 3}, {{Heart, Lemon, Cherry}, 2},
};

constexpr const char* Rules =
    "Choose a bet and spin. Three of a kind pay the most.\n\n"
    "The two lowest lines are families: any mix of a family's three symbols wins.\n\n"
    "Stopping early only shortens the wait.";

TableScreen MakeScreen(Ui::Parent screens) {
    return TableScreen(screens, "Lucky Gull Slots", {10, 50, 100, 500});
}

/// The symbols lie `pitch` apart on a reel.
std::vector<Ref<Slot>> MakeSlots(int pitch) {
    std::vector<Ref<Slot>> slots;
    for (int index = 0; index < SymbolCount; ++index) {
        const auto object = SceneObject::CreateTemplate("Symbol");
        object->AddComponent<Gui::Image>()->Sprite = SymbolSprite(static_cast<Symbol>(index));
        // The id is the symbol's place on the reel: the fourth one gets 3 x 300 = 900 units on a
        // strip, or 3 x 60 = 180 degrees on a drum.
        slots.push_back(object->AddComponent<Slot>([&](Slot& slot) { slot.id = index * pitch; }));
    }
    return slots;
}

Ref<SceneObject> MakeSymbolCell() {
    const auto cell = Ui::Frame(SceneObject::CreateTemplate("Symbol")).Size(58, 58);
    cell.Add<Gui::Image>();
    return cell;
}

/// The reels land from left to right, a second apart.
void AddReel(ReelMachine& machine, Ref<Reel> reel) {
    // The reel goes in before the count is taken, so the times run 1, 2, 3, and the machine's own
    // time ends equal to that of its last reel.
    machine.reels.push_back(reel);
    machine.timeToStopRotation = reel->time = SizeOf(machine.reels);
    const auto whirr = AddInterfaceSound(reel->Object(), 0.12f);
    whirr->Clip = SoundClip(Sound::RotorLoop);
    whirr->Loop = true;
}

Ref<SlotMachineManager> Equip(const TableScreen& screen, Ref<ReelMachine> machine) {
    const auto payTable = screen.Logic->AddComponent<SlotCombinationManager>();
    payTable->betManager = screen.Bets;
    // Looks up the machine's slots by symbol number, so the caller has to fill them before Equip
    // runs. The lines then refer to the machine's own Slot objects, not to others with equal ids.
    for (const Line& line : Lines) {
        auto& row = payTable->winCombinations.emplace_back();
        row.prizes = screen.Prizes(line.Factor);
        for (const Symbol symbol : line.Symbols)
            row.slotCombination.slots.push_back(machine->slots.at(static_cast<int>(symbol)));
    }
    const auto view = screen.Logic->AddComponent<Code::Game::Gambles::BetInterface>();
    view->combinationManager = payTable;
    static const Ref<SceneObject> symbolCell = MakeSymbolCell();
    screen.AddPayTable(*view, symbolCell);

    const auto manager = screen.Logic->AddComponent<SlotMachineManager>();
    manager->gamble = machine;
    screen.AddControls(manager, "Spin", "Choose a bet, then spin", Rules);
    return manager;
}

Ref<Reel> MakeStrip(Ui::Parent cabinet) {
    // The window is as high as the pitch and clips, so a landed symbol shows alone: its neighbour,
    // 300 away and 200 high, begins at 200, beyond the window's edge at 150.
    const auto window = Ui::Plate(cabinet, Palette::White, 20).Named("Reel").Size(250, StripPitch);
    window.Add<Gui::Clip>();
    const auto reel = window.Add<UiReelRotation>();
    const auto strip = Ui::Make<Gui::Rectangle>(window, "Strip");
    reel->scrollingPanel = strip;
    reel->rotationSpeed = 53;
    reel->loopLength = SymbolCount * StripPitch;
    int index = 0;
    for (auto* image :
         {&reel->sevenUi, &reel->diamondUi, &reel->horseshoeUi, &reel->heartUi, &reel->lemonUi, &reel->cherryUi}) {
        const Vec2 home{0, static_cast<float>(index * StripPitch)};
        *image = Ui::Picture(strip, SymbolSprite(static_cast<Symbol>(index++))).Place(At::Centre, home, {200, 200});
    }
    return reel;
}

Ref<Reel> MakeDrum(Ref<SceneObject> stand, float x) {
    constexpr float Radius = 0.4f;
    static const Ref<Mesh> mesh =
        MeshBuilder().Paint(Palette::White).Cylinder({0, -0.19f, 0}, {0, 0.19f, 0}, Radius, 24).Build("Drum");
    // The roll of -90 lays the drum, whose mesh is built along y, on its side, so that it turns
    // about the stand's x axis.
    const auto landedOn = [](int index) { return Quat::FromEuler(static_cast<float>(index * DrumPitch), 0, -90); };
    const auto drum = stand->AddChild("Drum", {x, 0, 0}, landedOn(0));
    ShowMesh(drum, mesh);
    for (int index = 0; index < SymbolCount; ++index) {
        // Undoes the landing, so that the symbol is then upright at the front.
        const Quat back = landedOn(index).Inverse();
        const auto face = drum->AddChild("Symbol", back * Vec3(0, 0, Radius + 0.005f), back * Quat::FromYaw(180));
        face->SetLocalScale(Vec3::One * 0.15f);
        face->AddComponent<SpriteRenderer>()->Sprite = SymbolSprite(static_cast<Symbol>(index));
    }
    return drum->AddComponent<ReelRotation>();
}

}  // namespace

Table AddSlots(Ui::Parent screens) {
    const TableScreen screen = MakeScreen(screens);
    const auto cabinet = Ui::Plate(screen.Felt, Palette::Gold, 32).Place(At::Centre, {0, -20}, {850, 360});
    const auto windows = Ui::Row(cabinet).Aligned(At::Centre);
    const auto machine = screen.Logic->AddComponent<UiSlotMachine>();
    static const std::vector<Ref<Slot>> slots = MakeSlots(StripPitch);
    machine->slots = slots;
    for (int reel = 0; reel < ReelCount; ++reel) AddReel(*machine, MakeStrip(windows));
    const auto manager = Equip(screen, machine);

    const auto stop = Ui::Button(screen.Buttons, "Stop", Ui::Palette::Danger).Size(240, 110);
    // Equip has already added the Spin button, so Stop begins as the last in the row; one step
    // back puts it just before Spin.
    stop.Object()->SetSiblingIndex(stop.Object()->SiblingIndex() - 1);
    const auto stopper = stop.Add<StopSpinning>();
    stopper->slotMachineManager = manager;
    stop.OnClick(stopper, &StopSpinning::OnClick);
    return manager;
}

Table AddDrumSlots(Ui::Parent screens, Ref<SceneObject> stand) {
    const TableScreen screen = MakeScreen(screens);
    screen.Page.Ground.Tinted(Color::Clear);
    screen.Felt.Tinted(Color::Clear);

    MeshBuilder housing;
    housing.Paint(Palette::Red).BevelledBox({0, 0, -0.1f}, {1.7f, 1.1f, 0.7f}, 0.05f).Paint(Palette::Gold);
    for (const float y : {-0.27f, 0.27f}) housing.BevelledBox({0, y, 0.35f}, {1.5f, 0.14f, 0.2f}, 0.02f);
    AddMesh(stand, "Housing", housing.Build("Slot machine"));

    const auto machine = stand->AddComponent<Code::Game::Gambles::SlotMachine::SlotMachine>();
    // Kept apart from the strips' slots because the ids here are degrees. Machines of this kind
    // share the one list.
    static const std::vector<Ref<Slot>> slots = MakeSlots(DrumPitch);
    machine->slots = slots;
    for (const float x : {0.44f, 0.0f, -0.44f}) AddReel(*machine, MakeDrum(stand, x));
    return Equip(screen, machine);
}

}  // namespace Content::Casino
