#include "content/economy/Store.h"

#include <algorithm>

#include "content/economy/BelongingsDisplays.h"
#include "content/economy/Goods.h"
#include "content/economy/ItemFigures.h"
#include "content/economy/Shop.h"
#include "content/foundation/SoundSources.h"
#include "content/kit/MeshBuilder.h"
#include "content/kit/Models.h"
#include "content/sounds/Sounds.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Clip.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Pager.h"
#include "engine/ui/Rectangle.h"
#include "game/economy/equipment/StuffManager.h"
#include "game/economy/info_panels/ShopInfoPanelAmmo.h"
#include "game/economy/info_panels/ShopInfoPanelBodyArmor.h"
#include "game/economy/info_panels/ShopInfoPanelDefault.h"
#include "game/economy/info_panels/ShopInfoPanelHealthKit.h"
#include "game/economy/info_panels/ShopInfoPanelManager.h"
#include "game/economy/info_panels/ShopInfoPanelPowerUp.h"
#include "game/economy/info_panels/ShopInfoRequirementPanel.h"
#include "game/economy/items/GameItemAccessory.h"
#include "game/economy/items/ItemsManager.h"
#include "game/economy/preview/PreviewRotator.h"
#include "game/economy/shop/BuyButtonView.h"
#include "game/economy/shop/SalesManager.h"
#include "game/economy/shop/ScrollSnapShopItems.h"
#include "game/economy/shop/ShopCategory.h"
#include "game/economy/shop/ShopItem.h"
#include "game/economy/shop/ShopManager.h"
#include "game/quests/views/UIHighlightsManager.h"
#include "game/ui/state/UIManager.h"
#include "game/ui/styling/ActivableImageComponent.h"
#include "game/ui/styling/ImageTransition.h"
#include "packages/input_map/TouchPad.h"

namespace Content {

using namespace Engine;
using Game::Items::GameItem;
using Game::Items::ItemsTypes;
using Game::Items::SkinSlot;
using Game::Shop::ShopManager;
namespace At = Ui::At;
using Ui::Icon;

namespace {

// Canvas units. The middle of the page is left open: the preview room shows there.
constexpr float TabHeight = 96;
constexpr float TabsWidth = 190;
constexpr float GoodsSize = 190;
constexpr float ShelfHeight = GoodsSize + 2 * Ui::Gap;
constexpr float SideWidth = 520;
constexpr float AboutHeight = 400;
constexpr float HeaderHeight = 120;
/// Degrees that the goods on show turn in a frame, per unit that a drag over them moves in that frame.
constexpr float SpinPerDrag = 0.5f;
/// The middle of the page's open part, from -1 to 1 each way with y up, on the canvas of 1920 x 1080 units.
constexpr Vec2 OpenMiddle{(TabsWidth - SideWidth) / 1920, (ShelfHeight - HeaderHeight) / 1080};

/// Lays out the store's tabs, and keeps its buttons in step with the chosen goods.
class StoreView : public Component {
public:
    /// Makes the tabs and their goods from the assembled catalogue. The city does so as it starts, so that a job can
    /// point at goods in a store that was never opened.
    void LayOut() {
        const auto shop = ShopManager::Instance();
        shop->GenerateUI();
        shop->FillShopStuffDictionary();
        for (const auto& button :
             shop->Links.Categories->GetComponentsInChildren<Game::Shop::ShopElement>(Inactive::Include))
            Caption(*button);
        for (const auto& button :
             shop->Links.Elements->GetComponentsInChildren<Game::Shop::ShopElement>(Inactive::Include))
            Caption(*button);
    }

    void Open() {
        const auto shop = ShopManager::Instance();
        ShowPlay(false);
        shop->Enable();
        if (const auto first = shop->GetFirstCategory()) Choose(first);
    }

    void Close() {
        ShopManager::Instance()->Disable();
        ShowPlay(true);
    }

    /// A tab was tapped: its first goods are shown, with its shelf back at its start.
    void Choose(Ref<Game::Shop::ShopCategory> category) {
        const auto first = ShopManager::Instance()->GetFirstItemInCategory(category);
        if (first && RestsOn(*first)) {
            first->OnClick();
        } else if (first) {
            // Coming to rest there chooses them.
            first->GetComponentInParent<Gui::Pager>()->GoToPage(first->Object().SiblingIndex());
        }
        Refresh();
    }

    /// Whether the goods' shelf is at rest on them, or has no pages to turn.
    static bool RestsOn(const Game::Shop::ShopItem& goods) {
        const auto shelf = goods.GetComponentInParent<Gui::Pager>();
        return !shelf || shelf->CurrentPage() == goods.Object().SiblingIndex();
    }

    void Refresh() {
        const auto shop = ShopManager::Instance();
        const auto chosen = shop->CurrentSelectedItem();
        const auto& links = shop->Links;
        links.BuySelectedItemButton->Object().SetActive(false);
        links.BuySelectedItemAmmoButton->Object().SetActive(false);
        links.EquipButton->SetActive(false);
        if (!chosen) return;
        const auto item = chosen->GameItem;
        const bool available = shop->ItemAvailableForBuy(item);
        shop->ManageBuyButton(links.BuySelectedItemButton, chosen);
        if (const auto ammo = shop->CurrentSelectedAmmoItem())
            shop->ManageBuyButton(links.BuySelectedItemAmmoButton, ammo);
        shop->ManageEquipButton(shop->ItemAvailableForEquip(item), Game::Items::StuffManager::AlredyEquiped(item));
        links.InfoPanelManager->ShowItemInfo(item, available);
        links.InfoRequirementPanel->ShowItemRequirement(item, available);
        FitAbout(links.InfoPanelManager->GetPanelByType(item->Type));
    }

    /// Panels that are only as tall as their figures; the others take the whole height that the page gives them.
    std::vector<Ref<Game::Shop::ShopInfoPanel>> figurePanels;

private:
    /// The buttons under the chosen goods' panel move up to where it ends.
    void FitAbout(const Ref<Game::Shop::ShopInfoPanel>& shown) const {
        const bool figures = std::ranges::find(figurePanels, shown) != figurePanels.end();
        const auto holder = Gui::Rectangle::Of(ShopManager::Instance()->Links.InfoPanelManager->Object());
        holder->SetSize({holder->Size().x, figures ? FiguresHeight : AboutHeight});
    }

    /// The HUD, the small map and the job's notes would show through the open middle, over the room.
    static void ShowPlay(bool shown) {
        using Kr::Scripts::UIManager;
        using Kr::Scripts::UIState;
        UIManager::EnableUIElement(UIState::None, "HUD", shown);
        UIManager::EnableUIElement(UIState::None, "Quest", shown);
        UIManager::EnableUIElement(UIState::MiniMap, {}, shown);
    }

    static void Caption(const Game::Shop::ShopElement& button) {
        button.GetComponentInChildren<Gui::Label>(Inactive::Include)->Text = button.GameItem->ShopVariables.Name;
    }
};

/// Draws the day's sales once the shop knows what the player owns, then lays the store out with its sale prices.
class StoreAtStart : public Component {
public:
    Ref<StoreView> view;

    void WhenStarted() override {
        GetComponent<Game::Shop::SalesManager>()->Init();
        view->LayOut();
    }
};

/// A gold rim just round a control, off until a job lights it. The rounder, the thicker.
Ref<SceneObject> GuideLight(Ref<SceneObject> control, float cornerRadius) {
    constexpr float Outside = 6;  // Pixels.
    return Ui::Border(control, Ui::Palette::Accent, cornerRadius)
        .Named("Guide light")
        .Stretch(Ui::Margins::All(-Outside))
        .Hidden()
        .Object();
}

/// The ring and hand that move to the tab, and then the goods, that a job asks for.
Ref<SceneObject> GuidePointer(Ui::Parent parent) {
    const auto pointer = Ui::Group(parent, "Guide pointer").Size(10, 10).Hidden();
    Ui::Picture(pointer, Ui::Skin::Ring(), {200, 200}).Place(At::Centre, {}, {200, 200}).Tinted(Ui::Palette::Accent);
    Ui::Picture(pointer, Icon::Pointer, 84).Place(At::Centre, {46, -56}, {84, 84}).Tinted(Ui::Palette::Accent);
    return pointer.Object();
}

struct Accessory {
    int Id;
    std::string Name;
    std::string Description;
    int Price;
    SkinSlot Slot;
    Color Colour;
    void (*Shape)(MeshBuilder&);
    int Level = 0;  ///< The player's level that it needs.
    int Vip = 0;    ///< The VIP level that it needs.
};

void Cap(MeshBuilder& mesh) {
    // A crown deep and forward enough to take in his hair and its quiff, which he keeps under it; the peak to the
    // front. The mount is 20 cm over the head's joint, so y 0 is just under the top of the brow.
    mesh.Loft({{{0, -0.02f, 0.005f}, {0.262f, 0.286f}},
               {{0, 0.065f, 0.025f}, {0.262f, 0.328f}},
               {{0, 0.11f, 0.03f}, {0.226f, 0.298f}},
               {{0, 0.14f, 0.03f}, {0.12f, 0.17f}}},
              0.42f);
    mesh.Push({0, -0.012f, 0.13f}, {8, 0, 0}).Box({0, 0, 0.07f}, {0.21f, 0.018f, 0.14f}).Pop();
}

void Shades(MeshBuilder& mesh) {
    // The mount is at the nose; the lenses sit higher, over his eyes and in front of his mask.
    mesh.Push({0, 0.035f, 0.028f})
        .Box({-0.045f, 0, 0}, {0.07f, 0.04f, 0.012f})
        .Box({0.045f, 0, 0}, {0.07f, 0.04f, 0.012f})
        .Box({0, 0.01f, 0}, {0.2f, 0.012f, 0.012f})
        .Pop();
}

void Bandana(MeshBuilder& mesh) {
    mesh.TaperedBox({0, -0.04f, 0}, {0.2f, 0.09f, 0.03f}, {0.19f, 0.03f});
}

const std::vector<Accessory>& Accessories() {
    static const std::vector<Accessory> rows = {
        {810, "Red Cap", "Keeps the sun out of your eyes.", 600, SkinSlot::Hat, Color::Hex(0xD6423A), Cap},
        {811, "Shades", "Nobody knows where you are looking.", 900, SkinSlot::Glass, Color::Hex(0x1B1F29), Shades},
        {812, "Bandana", "For dusty roads and dustier deals.", 750, SkinSlot::Mask, Color::Hex(0x2F6FD0), Bandana, 2,
         1},
    };
    return rows;
}

Ref<SceneObject> AccessoryModel(const Accessory& row) {
    const auto model = SceneObject::CreateTemplate(row.Name + " model");
    MeshBuilder mesh;
    mesh.Paint(row.Colour);
    row.Shape(mesh);
    AddMesh(model, "Model", mesh.Build(row.Name));
    return model;
}

void AddAccessories(SceneObject& catalogue) {
    SceneObject& division = AddDivision(catalogue, 801, ItemsTypes::Accessory, "Accessories", Icon::Hat);
    for (const Accessory& row : Accessories()) {
        const auto item =
            AddItem<Game::Items::GameItemAccessory>(division, row.Id, ItemsTypes::Accessory, row.Name, row.Price);
        item->ShopVariables.Description = row.Description;
        item->ShopVariables.playerLvl = row.Level;
        item->ShopVariables.VipLvl = row.Vip;
        item->OccupiedSlots = {row.Slot};
        item->ModelPrefab = AccessoryModel(row);
        item->ShopVariables.ItemIcon = item->ShopVariables.IconIngame = ModelIcon(row.Name, item->ModelPrefab);
        item->PreviewVariables.CameraPosition = Game::Shop::PreviewCameraPositions::WardrobeHead;
        item->PreviewVariables.DummyPosition = Game::Shop::PreviewDummyPositions::Wardrobe;
    }
}

Ref<Velmo::CustomizableUI::ActivableImageComponent> LitWhenActive(Ref<Gui::Image> image, Color lit) {
    const auto look = image->Object().AddComponent<Velmo::CustomizableUI::ActivableImageComponent>();
    look->activableImage.image = image;
    look->Transitor().SetColorTintTransition({Ui::Swatch(lit), Ui::Swatch(image->Tint)});
    look->Transitor().SetTransition(ImageTransition::ColorTint);
    return look;
}

/// The names under tabs and goods: small, and white, since a chosen one is lit blue, where grey would not read.
constexpr Ui::TextStyle Lettering{Ui::Type::Caption.Size, false, Ui::Palette::Text};

Ref<SceneObject> BlankTab(Ref<StoreView> view) {
    const auto root = Ui::Frame(SceneObject::CreateTemplate("Store tab")).Size(0, TabHeight);
    const auto tab = root.Add<Game::Shop::ShopCategory>();
    const auto face = Ui::CardButton(root).Stretch();
    face.OnClick(tab, &Game::Shop::ShopCategory::OnClick).OnClick([tab, view] { view->Choose(tab); });
    tab->back = LitWhenActive(face->Face.As<Gui::Image>(), Ui::Palette::Info);
    // No picture of its own: the first look that the image is given is the one that it goes back to.
    tab->icon = LitWhenActive(Ui::Picture(face, Ref<Sprite>{}, {48, 48}).Place(At::Top, {0, -8}), Ui::Palette::Text);
    Ui::Label(face, "", Lettering).Bottom(34, {.Bottom = 6});
    return root.Object();
}

/// A row of goods that a drag, the wheel or a tap moves along. It comes to rest with the goods nearest its middle
/// there, as far as its ends let them come, and chooses those.
Ref<SceneObject> BlankShelf(Ref<StoreView> view) {
    const auto root = Ui::Frame(SceneObject::CreateTemplate("Store shelf")).Stretch();
    const auto ground = root.Add<Gui::Image>();
    ground->Tint = Color::Clear;
    ground->TakesPointer = true;
    const auto shelf = root.Add<Gui::Pager>();
    shelf->FitPagesToView = false;
    const auto viewport = Ui::Make<Gui::Clip>(root, "Viewport").Stretch(Ui::Margins::All(Ui::Gap));
    const auto row = Ui::Row(viewport, Ui::Gap).Named("Content").Span(At::BottomLeft, At::TopLeft);
    row->FitContent = true;
    row.Box()->SetPivot(At::TopLeft);
    shelf->Content = row.Box();
    const auto snap = root.Add<ScrollSnapShopItems>([&](ScrollSnapShopItems& goods) {
        goods.m_ContentHolder = row;
        goods.m_ScrollSnap = shelf;
        goods.m_AudioClipSnap = AddInterfaceSound(root, 0.4f);
        goods.m_AudioClipSnap->Clip = SoundClip(Sound::Click);
    });
    shelf->PageChanged.Bind(snap, &ScrollSnapShopItems::SelectionPageChangedHandle);
    shelf->PageChanged.Bind([view](int) { view->Refresh(); });
    return root.Object();
}

Ref<SceneObject> BlankGoods(Ref<StoreView> view) {
    const auto root = Ui::Frame(SceneObject::CreateTemplate("Store goods")).Size(GoodsSize, GoodsSize);
    const auto goods = root.Add<Game::Shop::ShopItem>();
    const auto face = Ui::CardButton(root).Stretch();
    // A tap on other goods moves the shelf to them, through its own binding, and its coming to rest chooses them. The
    // goods that it rests on are chosen at once, so that a second tap on clothes takes them off the dummy again.
    face.OnClick([goods] {
            if (StoreView::RestsOn(*goods)) goods->OnClick();
        })
        .OnClick(view, &StoreView::Refresh);
    goods->back = LitWhenActive(face->Face.As<Gui::Image>(), Ui::Palette::Info);
    goods->icon =
        LitWhenActive(Ui::Picture(face, Ref<Sprite>{}, {130, 110}).Place(At::Centre, {0, 14}), Ui::Palette::Text);
    Ui::Label(face, "", Lettering).Bottom(40, {.Bottom = 8});
    const auto sale = Ui::Plate(face, Ui::Palette::Danger, 20).Place(At::TopRight, {-6, -6}, {90, 40});
    goods->SaleLabel = Ui::Label(sale, "", Ui::Type::Strong).Stretch();
    goods->SaleImage = sale.Object();
    return root.Object();
}

Ref<Game::UI::BuyButtonView> BuyButton(Ui::Parent parent, const std::string& name, Ref<StoreView> view,
                                       void (ShopManager::*buy)()) {
    // A dark face edged in green: the price reads in white or, when it cannot be paid, in red, and the currency's own
    // colour stands out, as none of them would on a green face.
    const auto button = Ui::Button(parent, "", Ui::Palette::Card).Named(name).Size(0, Ui::ControlHeight);
    Ui::Border(button, Ui::Palette::Good);
    button.OnClick([buy, view] {
        (*ShopManager::Instance().*buy)();
        view->Refresh();
    });
    const auto face = button.Add<Game::UI::BuyButtonView>();
    const auto row = Ui::Row(button, 12).Stretch().Aligned(At::Centre);
    face->m_Icon = Ui::Picture(row, Icon::Gift, 56);
    face->m_StackLabel = Ui::Label(row, "", Ui::Type::Strong).Size(100, 56);
    face->m_CurrencyIcon = Ui::Picture(row, Icon::Cash, 44);
    face->m_PriceLabel = Ui::Label(row, "", Ui::Type::Heading).Size(180, 56);
    return face;
}

/// A panel in the holder's whole room, hidden unless it is the first. Its column starts with the goods' name.
template <class Info>
std::pair<Ref<Info>, Ui::Built<Gui::StackLayout>> AboutPanel(Ui::Parent holder, ItemsTypes type, float spacing = 14,
                                                             float inset = Ui::Inset) {
    const auto plate = Ui::Panel(holder, Ui::Palette::Card).Stretch();
    if (type != ItemsTypes::None) plate.Hidden();
    const auto info = plate.Add<Info>();
    info->Type = type;
    const auto column = Ui::Column(plate, spacing).Stretch(Ui::Margins::All(inset));
    info->ItemName = Ui::Label(column, "", Ui::Type::Title).Size(0, 64);
    return {info, column};
}

/// A line of the facts that a kind adds, such as how many are owned.
Ref<Gui::Label> Fact(Ui::Parent column) {
    return Ui::Label(column, "", Ui::Type::Body).Size(0, 34);
}

/// Name, picture and description, with room under them for the owned count that ammunition, kits and plates add.
template <class Info>
std::pair<Ref<Info>, Ui::Built<Gui::StackLayout>> CountedPanel(Ui::Parent holder, ItemsTypes type) {
    const auto [info, column] = AboutPanel<Info>(holder, type, 10, 28);
    info->m_Icon = Ui::Picture(column, Icon::Gift, 100);
    info->Description = Ui::Paragraph(column, "");
    return {info, column};
}

Ref<Game::Shop::ShopInfoPanelManager> InfoPanel(Ui::Parent parent, StoreView& view) {
    using namespace Game::Shop;
    const auto holder = Ui::Group(parent, "About").Size(0, AboutHeight);
    const auto manager = holder.Add<ShopInfoPanelManager>();
    const auto [panel, column] = AboutPanel<ShopInfoPanelDefault>(holder, ItemsTypes::None);
    panel->m_Icon = Ui::Picture(column, Icon::Gift, 160);
    panel->Description = Ui::Paragraph(column, "");
    manager->DefaultInfoPanelPrefab = panel;

    // The kind of rounds goes by its inner name, which means nothing to a player; the name and the weapons that the
    // description lists say it.
    const auto [ammo, ammoFacts] = CountedPanel<ShopInfoPanelAmmo>(holder, ItemsTypes::PatronContainer);
    ammo->CurrAmmoAmountText = Fact(ammoFacts);
    const auto [kits, kitFacts] = CountedPanel<ShopInfoPanelHealthKit>(holder, ItemsTypes::HealthKit);
    kits->CurrHealthKitAmountText = Fact(kitFacts);
    const auto [plates, plateFacts] = CountedPanel<ShopInfoPanelBodyArmor>(holder, ItemsTypes::BodyArmor);
    plates->CurrBodyArmorAmountText = Fact(plateFacts);

    // A power-up's time left to run and to rest.
    const auto [timed, rows] = AboutPanel<ShopInfoPanelPowerUp>(holder, ItemsTypes::PowerUp, 10, 28);
    timed->Description = Ui::Paragraph(rows, "");
    const auto bar = [&](const std::string& name) {
        const auto line = Ui::Group(rows, name).Size(0, 72);
        Ui::Label(line, name, Ui::Type::Caption).Top(32);
        const auto slider = Ui::Slider(line).Bottom(36);
        slider->Interactable = false;
        return slider;
    };
    timed->RemainingTimeSlider = bar("Time left to run");
    timed->RemainingCooldownSlider = bar("Rest before it runs again");

    // The figures of weapons, vehicles and clothes are those of the shop screen. Nothing that is worn gives a bonus,
    // so a garment's picture fills the room under its description.
    const auto clothes = ClothesFigures(holder, AboutHeight).Stretch();
    clothes->m_Icon = Ui::Picture(clothes, Icon::Shirt, 170).Place(At::Top, {0, -160});
    view.figurePanels = {WeaponFigures(holder, FiguresHeight).Stretch().Get(),
                         VehicleFigures(holder, FiguresHeight).Stretch().Get()};
    manager->InfoPanelsPrefabs = {timed, ammo, kits, plates, clothes.Get()};
    manager->InfoPanelsPrefabs.insert(manager->InfoPanelsPrefabs.end(), view.figurePanels.begin(),
                                      view.figurePanels.end());
    return manager;
}

Ref<Game::Shop::ShopInfoRequirementPanel> Requirement(Ui::Parent parent) {
    const auto root = Ui::Group(parent, "Needs").Size(0, 60);
    const auto panel = root.Add<Game::Shop::ShopInfoRequirementPanel>();
    panel->m_CanvasPanel = root.Add<Gui::CanvasGroup>();
    const auto row = Ui::Row(root, 12).Stretch().Aligned(At::Centre);
    panel->m_Panel = row;
    panel->m_AlphaCurve = Curve::Linear({{0, 0}, {1, 1}});
    panel->m_AnimationSpeed = 4;
    // Each need is a button that opens the panel where it is bought.
    const auto need = [&](const std::string& name, void (Game::Shop::ShopInfoRequirementPanel::*jump)()) {
        const auto button = Ui::Button(row, "", Ui::Palette::Danger).Named(name).Size(200, 60).OnClick(panel, jump);
        return Ui::CaptionOf(button);
    };
    panel->m_LvlText = need("Needs level", &Game::Shop::ShopInfoRequirementPanel::JumpToExp);
    panel->m_LvlObject = panel->m_LvlText->Object().Parent();
    panel->m_SeparatorObject = Ui::Label(row, "and", Ui::Type::Caption).Size(70, 60).Object();
    panel->m_VIPText = need("Needs VIP", &Game::Shop::ShopInfoRequirementPanel::JumpToVIP);
    panel->m_VIPObject = panel->m_VIPText->Object().Parent();
    return panel;
}

}  // namespace

void GuideToStore(Ref<SceneObject> way, float cornerRadius) {
    const auto guide = FindInScenes<Game::GlobalComponent::Qwest::UIHighlightsManager>(Inactive::Include);
    guide->m_ShopButtons.push_back(GuideLight(way, cornerRadius));
}

Ui::Element AddStore(CityStage& stage, Ui::Element levels, Ui::Element vip) {
    AddAccessories(Game::Items::ItemsManager::Instance()->Object());
    const auto sales = stage.AddManager<Game::Shop::SalesManager>("Sales");
    sales->SalesText = {"-10%", "-20%", "-30%"};
    const auto shop = FindInScenes<ShopManager>(Inactive::Include);
    const auto guide = stage.AddManager<Game::GlobalComponent::Qwest::UIHighlightsManager>("Store guide");

    const auto root = Ui::Group(stage.Screens, "Store");
    const auto view = root.Add<StoreView>();
    sales->Object().AddComponent<StoreAtStart>()->view = view;
    const Ui::PageFrame page = Ui::Page(root, "Store");
    // Clear, so that the room shows; the room darkens it while its camera moves.
    page.Ground.Tinted(Color::Clear);
    const Ui::Element panel = Ui::AsPanel(root.Hidden());
    panel->onShowEvent.Bind(view, &StoreView::Open);
    guide->m_ExitShopButton = GuideLight(page.Back.Object(), 22);
    Ui::WithKey(page.Back, Key::Escape).OnClick([panel, view, guide] {
        guide->ActivateExitShopButtonsHighlights(false);
        view->Close();
        panel->Close();
    });
    AddCounter(page.Corner, Game::Character::PlayerInfoType::Money, Icon::Cash);
    // A drag over the open middle spins the goods on show, through the axis that the keys also turn them by.
    Ui::Backdrop(page.Body, Color::Clear)
        .Named("Turntable")
        .Stretch({.Left = TabsWidth + Ui::Gap, .Bottom = ShelfHeight + Ui::Gap, .Right = SideWidth + Ui::Gap})
        .Add<InputMap::TouchPad>([](InputMap::TouchPad& pad) {
            pad.HorizontalAxis = "Horizontal";
            pad.Sensitivity = {SpinPerDrag / PreviewRotator::DegreesPerDrag, 0};
        });

    auto& links = shop->Links;
    links.Categories =
        Ui::Column(page.Body, 12).Named("Tabs").Span(At::BottomLeft, At::TopLeft, {.Right = -TabsWidth}).Object();
    links.Elements = Ui::Panel(page.Body, Ui::Palette::Glass)
                         .Named("Shelves")
                         .Span(At::BottomLeft, At::BottomRight,
                               {.Left = TabsWidth + Ui::Gap, .Right = SideWidth + Ui::Gap, .Top = -ShelfHeight})
                         .Object();
    const auto side =
        Ui::Column(page.Body, 16).Named("Chosen").Span(At::BottomRight, At::TopRight, {.Left = -SideWidth});
    links.InfoPanelManager = InfoPanel(side, *view);
    links.InfoRequirementPanel = Requirement(side);
    links.BuySelectedItemButton = BuyButton(side, "Buy", view, &ShopManager::BuySelectedItem);
    links.BuySelectedItemAmmoButton = BuyButton(side, "Buy ammunition", view, &ShopManager::BuyWeaponAmmoItem);
    const auto equip = Ui::Button(side, "Equip", Ui::Palette::Accent).Named("Equip").Size(0, Ui::ControlHeight);
    equip.OnClick([view] {
        ShopManager::Instance()->Equip();
        view->Refresh();
    });
    links.EquipButton = equip.Object();
    links.EquipButtonLabel = equip->GetComponentInChildren<Gui::Label>();
    shop->ShopIcons.AvailablePriceColor = Ui::Swatch(Ui::Palette::Text);
    shop->ShopIcons.NotAvailablePriceColor = Ui::Swatch(Ui::Palette::Danger);

    // A level or VIP level bought from the requirement panel makes the chosen goods buyable at once.
    shop->BuyLevelPanel = levels->Object();
    shop->BuyVipPanel = vip->Object();
    for (const Ui::Element& seller : {levels, vip}) {
        seller->onHideEvent.Bind([view] {
            if (view->Object().IsActiveInScene()) view->Refresh();
        });
    }

    guide->m_BuyShopButton = GuideLight(links.BuySelectedItemButton->Object(), 26);
    // Over the tabs and the goods.
    guide->m_DinamicHighLights = GuidePointer(root);

    shop->BlankCategory = BlankTab(view);
    shop->BlankContainer = BlankShelf(view);
    shop->BlankElement = BlankGoods(view);
    links.Background = page.Ground;
    AddPreviewRoom(stage, OpenMiddle);
    return panel;
}

}  // namespace Content
