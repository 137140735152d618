/*
 * Lays out the screen that a table game fills in, and wires its controls. The constructor makes
 * the page, closed, with a Logic object and a BetManager; the game then calls AddPayTable and
 * AddControls with its own components. The BetManager is the shared state: the pay table, the bet
 * chooser and the buttons' watchers point to the same one. Closing the page deactivates its root,
 * and Logic, a child of that root, goes with it.
 */
#include "content/casino/TableScreen.h"

#include "content/foundation/SoundSources.h"
#include "content/sounds/Sounds.h"
#include "game/minigames/views/BetButton.h"
#include "game/minigames/views/BetHighlighter.h"
#include "game/minigames/views/CombinationHighlighter.h"
#include "game/minigames/views/CurrentGambleMoney.h"
#include "game/minigames/views/InteractableGambleButton.h"
#include "game/minigames/views/TextViewGambleResult.h"
#include "game/minigames/views/UiGambleManager.h"

namespace Content::Casino {

using namespace Engine;
using namespace Code::Game::Gambles;
namespace At = Ui::At;

namespace {

// CombinationWidth splits a row's 780 into 280 for the symbols and 500 for the prizes. The felt
// begins to the right of the row, so a wider row narrows the game's area.
constexpr Vec2 RowSize{780, 68};
constexpr float RowGap = 6;
constexpr float CombinationWidth = 280;
constexpr float ButtonHeight = 110;
constexpr Color FeltColor = Color::Hex(0x14563F);

Ref<SceneObject> MakeRowTemplate() {
    const auto row = Ui::Frame(SceneObject::CreateTemplate("Row"));
    const auto light = row.Add<CombinationHighlighter>();
    light->offColor = Ui::Palette::Panel;
    light->onColor = Ui::Palette::Good;
    light->colorAnimation.Keys = {{0, light->onColor}, {0.5f, light->onColor.Shaded(0.55f)}, {1, light->onColor}};
    light->image = Ui::Plate(row, light->offColor, 12);
    // Starts 20 in and is 20 narrower, so it ends at 280, where the prizes begin. No field set
    // here refers to either container, so their names are the handle for finding them in a copy of
    // the row.
    Ui::Row(row, 10).Named("CombinationContainer").Place(At::Left, {20, 0}, {CombinationWidth - 20, RowSize.y});
    Ui::Row(row, 0).Named("PrizeContainer").Stretch({.Left = CombinationWidth});
    return row;
}

Ref<SceneObject> MakeCellTemplate() {
    const auto cell = Ui::Frame(SceneObject::CreateTemplate("Prize")).Size(100, RowSize.y).Grow();
    const auto plate = Ui::Plate(cell, Color::Clear, 12).Named("Highlight");
    const auto light = plate.Add<BetHighlighter>();
    light->image = plate;
    light->offColor = Color::Clear;
    light->onColor = Ui::Palette::Info.WithAlpha(0.55f);
    Ui::Label(cell, "", {26, true}).Stretch(Ui::Margins::Sides(6, 0));
    return cell;
}

// The type goes to the watcher alone; what a click does is attached by the caller, so the two have
// to agree. The builder is returned so that the caller can also replace the default size.
Ui::Built<Gui::Button> AddButton(const TableScreen& table, GambleButtonType type, const std::string& name,
                                 Color color) {
    const auto button = Ui::Button(table.Buttons, name, color).Size(280, ButtonHeight);
    const auto watch = button.Add<InteractableGambleButton>();
    watch->button = button;
    watch->text = Ui::CaptionOf(button);
    watch->gambleButtonType = type;
    watch->betManager = table.Bets;
    return button;
}

void AddResult(const TableScreen& table) {
    const auto banner =
        Ui::Plate(table.Felt, Ui::Palette::Well, 24).Named("Result").Place(At::Top, {0, -36}, {760, 110});
    const auto view = table.Logic->AddComponent<Code::Game::Gambles::UI::TextViewGambleResult>();
    view->text = Ui::Label(banner, "", Ui::Type::Title).Stretch(Ui::Margins::Sides(Ui::Gap, 0));
    view->audioSource = AddInterfaceSound(table.Logic->AddChild("Fanfare"), 0.7f);
    view->winColor = Ui::Palette::Money;
    view->winAudioClip = SoundClip(Sound::Success);
    view->loseColor = Ui::Palette::Muted;
    view->loseText = "No luck this time";
    view->loseAudioClip = SoundClip(Sound::Failure);

    const auto result = table.Logic->AddComponent<Code::Game::Gambles::UI::UiGambleManager>();
    result->viewGambleResult = view;
    result->viewGambleBG = banner.Hidden();
    result->viewBackButton = table.Page.Back;
    result->coinsSound = AddInterfaceSound(table.Logic->AddChild("Coins"));
    result->coinsSound->Clip = SoundClip(Sound::Purchase);
    result->coinsSoundDelay = 0.6f;
}

Ref<SceneObject> AddRules(const TableScreen& table, const std::string& rules) {
    const Ui::DialogFrame dialog = Ui::Dialog(table.Page.Root, "How to play", {1040, 520}, Ui::Footer::None);
    Ui::Paragraph(Ui::Column(dialog.Body), rules);
    // The dialog starts hidden. AddControls has the Help button show this root, and the dialog's
    // own Close hides it again.
    const Ref<SceneObject> root = dialog.Root.Hidden();
    dialog.Close.OnClick([root] { root->SetActive(false); });
    return root;
}

}  // namespace

// The initialisers depend on the order of the fields in the struct: Logic is a child of Page's
// root, and Bets is a component of Logic. With the fields reordered, one would be used before it
// is built.
TableScreen::TableScreen(Ui::Parent parent, const std::string& title, std::vector<int> ladder)
    : Page(Ui::Page(parent, title)),
      Logic(Page.Root.Object()->AddChild("Logic")),
      Bets(Logic->AddComponent<BetManager>()) {
    Bets->bets = std::move(ladder);
    // Hidden() runs here, while the handler is being made, and is what leaves the screen closed at
    // the start.
    Page.Back.OnClick([root = Page.Root.Hidden().Object()] { root->SetActive(false); });
    const auto purse = Ui::Chip(Page.Corner, Ui::Icon::Cash, "");
    purse.Add<CurrentGambleMoney>()->text = purse;

    Felt = Ui::Plate(Page.Body, FeltColor, 32)
               .Named("Felt")
               .Stretch({.Left = RowSize.x + Ui::Inset, .Bottom = ButtonHeight + Ui::Inset});
    Ui::Border(Felt, Ui::Palette::Accent, 32);
    Buttons = Ui::Row(Page.Body).Bottom(ButtonHeight);
}

// The prizes keep the order of the ladder, one for each bet: 10, 50, 100 and 500 with a factor of
// 3 give 30, 150, 300 and 1500. They are worked out at the call and do not follow later changes to
// the bets.
std::vector<int> TableScreen::Prizes(int factor) const {
    std::vector<int> prizes;
    for (const int bet : Bets->bets) prizes.push_back(bet * factor);
    return prizes;
}

void TableScreen::AddPayTable(PayTableView& view, Ref<SceneObject> combination) const {
    static const Ref<SceneObject> row = MakeRowTemplate();
    static const Ref<SceneObject> cell = MakeCellTemplate();
    view.win = row;
    view.prize = cell;
    view.combination = combination;
    view.betManager = Bets;

    const auto header = Ui::Grid(Page.Body, RowSize, RowGap).Named("Bets").Place(At::TopLeft, {}, RowSize);
    view.betContainer = header;
    Ui::Label(Page.Body, "Your bet", {28, true, Ui::Palette::Accent})
        .Aligned(At::Left)
        .Place(At::TopLeft, {20, 0}, {CombinationWidth, RowSize.y});
    // Starts below the header, 68 + 2 x 6 = 80 down. Its height of 660 holds nine rows, 9 x 68 + 8
    // x 6; a longer pay table would run out of it.
    view.winContainer = Ui::Grid(Page.Body, RowSize, RowGap)
                            .Named("Prizes")
                            .Place(At::TopLeft, {0, -RowSize.y - 2 * RowGap}, {RowSize.x, 660});
}

void TableScreen::AddControls(Ref<GambleManager> manager, const std::string& move, const std::string& hint,
                              const std::string& rules) const {
    using enum GambleButtonType;
    manager->MinigameUi = Page.Root;
    Ui::Label(Felt, hint).Bottom(60, Ui::Margins::All(Ui::Inset));
    AddResult(*this);

    const auto chooser = Logic->AddComponent<BetButton>();
    chooser->betManager = Bets;
    AddButton(*this, BetStep, "Next bet", Ui::Palette::Info).OnClick([chooser] { chooser->OnClick(false); });
    AddButton(*this, BetMax, "Bet max", Ui::Palette::Info).OnClick([chooser] { chooser->OnClick(true); });
    AddButton(*this, Help, "Help", Ui::Palette::Neutral)
        .Size(180, ButtonHeight)
        .OnClick([help = AddRules(*this, rules)] { help->SetActive(true); });
    Ui::Spacer(Buttons);
    // This has to stay the last button made: the spacer before it pushes it to the right end, and
    // AddSlots counts on that place when it slips its Stop button in front.
    AddButton(*this, Spin, move, Ui::Palette::Accent)
        .Size(440, ButtonHeight)
        .OnClick(manager, &GambleManager::MakeAMove);
}

}  // namespace Content::Casino
