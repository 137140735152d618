/*
 * Builds the dialog where the player spends upgrade points, and the button in the top bar that
 * opens it. AddUpgradeScreen makes the pop-up, ties its show and hide events to PauseGame and
 * ResumeGame, then fills the body from the top down: rank and experience, tabs, stat list, ability
 * slots. The functions here create and connect objects, while the attached components, such as
 * UpgradeManager, receive their labels, templates and holders through fields. Ability pictures are
 * set by the screen's show event, so they follow slots that change between openings.
 */
#include "content/foundation/SoundSources.h"
#include "content/hero/Hero.h"
#include "content/hero/HeroStats.h"
#include "content/interface/Panels.h"
#include "content/sounds/Sounds.h"
#include "game/economy/abilities/GameItemAbility.h"
#include "game/economy/levels/LevelUpedButton.h"
#include "game/foundation/settings/GameplayUtils.h"
#include "game/player/abilities/PlayerAbilityManager.h"
#include "game/player/upgrades/StatGroupButton.h"
#include "game/player/upgrades/StatItemView.h"
#include "game/player/upgrades/UpgradeManager.h"
#include "game/ui/displays/PlayerExperienceDisplay.h"
#include "game/ui/displays/PlayerIntInfoDisplay.h"
#include "game/ui/displays/UpgradeCount.h"
#include "game/ui/kit/TabViewController.h"
#include "game/ui/styling/PaletteColor.h"

namespace Content {

using namespace Engine;
using namespace Game::Character::Stats;
using Game::Character::PlayerInfoType;
using Game::Character::Superpowers::PlayerAbilityManager;
using Ui::Icon;
namespace At = Gui::At;
namespace Colours = Ui::Palette;

namespace {

// A slider that only displays: it takes no input and its handle is hidden. The stat rows and the
// experience bar share it.
Ui::Built<Gui::Slider> Gauge(Ui::Parent parent) {
    const auto gauge = Ui::Slider(parent);
    gauge->Interactable = false;
    gauge->Handle->Object().SetActive(false);
    return gauge;
}

// Pattern for one tab, given to UpgradeManager as m_StatGroupButtonObject. Its height of 76 equals
// that of the tab row in AddStats, so change the two together.
Ref<StatGroupButton> TabTemplate() {
    const auto root = Ui::Frame(SceneObject::CreateTemplate("Stat group")).Size(100, 76).Grow();
    const auto button = Ui::CardButton(root).Named("StatGroup");
    const auto tab = root.Add<StatGroupButton>();
    tab->m_Button = button;
    tab->m_Background = button.Object()->GetComponent<Gui::Image>();
    tab->m_Icon = Ui::Picture(button, Icon::Star, 48);
    return tab;
}

Ref<StatItemView> RowTemplate() {
    const auto root = Ui::Frame(SceneObject::CreateTemplate("Stat")).Size(100, 80);
    Ui::Plate(root);
    const auto row = root.Add<StatItemView>();
    row->m_Icon = Ui::Picture(root, Icon::Star, 48).Place(At::Left, {24, 0}).Tinted(Colours::Accent);
    // The row is laid out from both ends: the name ends 96 + 400 = 496 from the left, and the
    // gauge below begins 110 + 560 = 670 from the right. In a row narrower than 1166 the two would
    // overlap.
    row->m_NameLabel = Ui::Label(root, "", Ui::Type::Strong).Aligned(At::Left).Place(At::Left, {96, 0}, {400, 50});
    row->m_ProgressBar = Gauge(root).Place(At::Right, {-110, 0}, {560, 56});
    const auto raise = Ui::IconButton(root, Icon::Plus, Colours::Good, 68).Named("Raise").Place(At::Right, {-12, 0});
    row->m_RaiseButton = raise;
    row->m_PlusBackground = Ui::IconOf(raise);
    return row;
}

Ref<Velmo::CustomizableUI::PaletteColor> PaletteEntry(Color colour) {
    const auto entry = MakeAsset<Velmo::CustomizableUI::PaletteColor>("Tab");
    entry->color = colour;
    return entry;
}

void AddCounter(Ui::Parent row, Icon icon, PlayerInfoType type, const std::string& prefix) {
    const auto chip = Ui::Chip(row, icon, "").Size(270, 60);
    const auto display = chip.Add<Game::UI::PlayerIntInfoDisplay>();
    display->InfoType = type;
    // The display writes into the chip's own label, next to its icon. Callers end the prefix with
    // a space, as in "Rank ", to keep it apart from the number.
    display->TextLink = chip;
    display->m_Prefix = prefix;
}

void AddProgress(Ui::Parent body) {
    const auto row = Ui::Row(body).Top(60);
    AddCounter(row, Icon::Star, PlayerInfoType::LvL, "Rank ");
    // The chips (270 each) and the caption (200) have set widths; the gauge grows into what they
    // leave.
    const auto gauge = Gauge(row).Grow();
    const auto display = gauge.Add<Game::UI::PlayerExperienceDisplay>();
    display->SliderLink = gauge;
    display->TextLink = Ui::Label(row, "", Ui::Type::Caption).Size(200, 40);
    AddCounter(row, Icon::Upgrade, PlayerInfoType::UpgradePoints, "Points ");
}

void AddStats(Ui::Built<Gui::Rectangle> body) {
    const auto tabs = Ui::Row(body, Ui::Gap / 2).Top(76, {0, 0, 0, 76});
    const auto look = tabs.Add<TabViewController>();
    look->m_AutoControlTabs = false;
    look->transitor.transition = ImageTransition::ColorTint;
    look->transitor.colorTintData = {PaletteEntry(Colours::Info), PaletteEntry(Colours::Card)};

    const auto manager = body.Add<UpgradeManager>();
    manager->m_ColorCanRaise = Colours::Good;
    manager->m_ColorCanNotRaise = Colours::Well;
    manager->m_StatGroups = StatGroups();
    manager->m_StatDefenition = StatIcons();
    manager->m_StatList = StatTable();
    manager->m_TabController = look;
    manager->m_StatGroupButtonObject = TabTemplate();
    manager->m_StatItemViewObject = RowTemplate();
    manager->m_TabButtonHolder = tabs;
    // The margins follow the neighbours: the progress row ends at 60, the tabs run from 76 to 76 +
    // 76 = 152, and the list starts at 168. The 100 kept free below holds the ability row, 84
    // high, and a gap of 16.
    manager->m_ContentHolder = Ui::Column(body, 8).Stretch({0, 100, 0, 168});
    manager->uiAudioSource = AddInterfaceSound(body);
    manager->uiAudioSource->Clip = SoundClip(Sound::Click);
}

/// Shows what the shop has put into one kind of slot, each time the screen opens.
void AddAbilitySlots(Ui::Parent row, Ui::Element screen, const std::string& title,
                     std::span<const Ref<Game::Items::GameItemAbility>> slots) {
    Ui::Label(row, title, Ui::Type::Caption).Aligned(At::Right).Size(190, 40);
    // The loop variable must stay a reference, because its address is kept below. With a copy,
    // that address would dangle as soon as the iteration ended.
    for (const auto& slot : slots) {
        const auto socket = Ui::Plate(row, Colours::Well).Named("AbilitySlot").Size(80, 80);
        const Ref<Gui::Image> picture = Ui::Picture(socket, Icon::Dot, 64);
        // Captures the address of the slot, not the ability in it, so each showing reads what the
        // slot holds then. The array behind the span must therefore outlive the screen.
        screen->onShowEvent.Bind([picture, ability = &slot] {
            // An empty slot shows the dot in the card colour; a filled one shows the item's icon
            // in white, which leaves the icon's own colours unchanged.
            picture->Sprite = *ability ? (*ability)->ShopVariables.ItemIcon : Ui::IconSprite(Icon::Dot);
            picture->Tint = *ability ? Color::White : Colours::Card;
        });
    }
}

/// The points to spend, on the button, and a call to level up beside it while there are any.
void AddUpgradeBadges(const Ui::Built<Gui::Button>& open, Ui::Element screen) {
    constexpr Vec2 CallSize{180, 52};
    constexpr float CallGap = 10;
    Ui::CountBadge(open, MakeAsset<UpgradeCount>("Upgrade points"));
    // A child of the HUD button, so it is placed relative to that button: the offset of -180 - 10
    // = -190 makes it span -190 to -10, just left of the edge. Both buttons show the same screen.
    const auto levelUp = Ui::Button(open, "Level up!", Ui::Palette::Good)
                             .Named("Level up")
                             .Place(At::Left, {-CallSize.x - CallGap, 0}, CallSize)
                             .OnClick([screen] { screen->Show(true); });
    levelUp.Add<Game::UI::LevelUpedButton>();
}

}  // namespace

void AddUpgradeScreen(CityStage& stage) {
    const Ui::DialogFrame dialog = Ui::Dialog(stage.Dialogs, "Upgrades", {1300, 900}, Ui::Footer::None);
    const Ui::Element screen = Ui::AsPopUp(dialog);
    screen->onShowEvent.Bind(GameplayUtils::PauseGame);
    screen->onHideEvent.Bind(GameplayUtils::ResumeGame);
    // Handlers capture the screen by value, since they run after this function has returned and
    // its locals are gone.
    dialog.Close.OnClick([screen] { screen->Close(true); });
    const auto open =
        Ui::HudButton(stage.TopBar, Icon::Upgrade, 72).Named("Upgrades").OnClick([screen] { screen->Show(true); });
    AddUpgradeBadges(open, screen);

    AddProgress(dialog.Body);
    AddStats(dialog.Body);
    const auto abilities = Ui::Row(dialog.Body, 12).Aligned(At::Centre).Bottom(84);
    AddAbilitySlots(abilities, screen, "Active powers", PlayerAbilityManager::ActiveAbilities);
    AddAbilitySlots(abilities, screen, "Passive powers", PlayerAbilityManager::PasiveAbilities);
}

}  // namespace Content
