/*
 * Puts the hero's super powers on sale and builds the dialog in which they are assigned to slots.
 * AddPowers creates the catalogue items and links them to the hero's kick and landing blast, and
 * AddPowerSlots makes two rows of slots and registers their panel with the shop. A power's id is
 * derived from its place in the enum, which is also how PowerItem finds it again later. The hero
 * must be on the stage before the first call, and the shop manager must be in a scene before the
 * second.
 */
#include "content/hero/Powers.h"

#include "content/combat/Effects.h"
#include "content/economy/Goods.h"
#include "content/interface/Panels.h"
#include "content/ui_kit/Icons.h"
#include "content/ui_kit/Screens.h"
#include "engine/ui/Image.h"
#include "game/economy/abilities/GameItemSuperKick.h"
#include "game/economy/abilities/GameItemSuperLanding.h"
#include "game/economy/items/ItemsManager.h"
#include "game/economy/shop/ShopManager.h"
#include "game/economy/shop_screen/ShopPanel.h"
#include "game/economy/slot_dialogs/DialogSuperpowerSlotHelper.h"
#include "game/economy/slot_dialogs/SuperPowerDialogPanel.h"
#include "game/player/abilities/SuperKick.h"
#include "game/player/body/Player.h"
#include "game/ui/styling/ActivableImageComponent.h"
#include "game/ui/styling/ImageTransition.h"
#include "packages/events/Variable.h"

namespace Content {

using namespace Engine;
using namespace Game::Items;
using Game::Shop::ShopManager;
using Game::Weapons::DialogSuperpowerSlotHelper;
using Ui::Icon;
namespace At = Ui::At;

namespace {

// Saves name items by their ids, so these never change.
int IdOf(Power power) {
    // SuperKick is 700, SuperLanding 701 and LandingBlast 702. New powers belong at the end of the
    // enum, since inserting or reordering one would shift the ids that come after it.
    return 700 + static_cast<int>(power);
}

/// Sold among the supplies, bought once, and put into a slot as soon as it is paid for.
template <class Item>
Ref<Item> AddPower(SceneObject& catalogue, Power power, const std::string& name, int price, Icon icon,
                   const std::string& description) {
    // The item type is the caller's choice, and the returned reference keeps that type, so a
    // caller can set the fields that only this kind of power has.
    const auto item = AddItem<Item>(catalogue, IdOf(power), ItemsTypes::Ability, name, price);
    item->ShopVariables.Description = description;
    item->ShopVariables.ItemIcon = item->ShopVariables.IconIngame = Ui::IconSprite(icon);
    item->ShopVariables.packageTab = true;
    item->ShopVariables.InstantEquip = true;
    return item;
}

/// A slot's frame and picture fade while the power in hand cannot go there.
Ref<Velmo::CustomizableUI::ActivableImageComponent> FadesWhenShut(Ref<Gui::Image> image) {
    constexpr Color Shut = Color::Hex(0x8090B0, 0.3f);
    const auto look = image->Object().AddComponent<Velmo::CustomizableUI::ActivableImageComponent>();
    look->activableImage.image = image;
    // The normal colour is taken from the image's tint at this moment, so the tint must be set
    // before the call; a later change would not reach the transition.
    look->Transitor().SetColorTintTransition({Ui::Swatch(image->Tint), Ui::Swatch(Shut)});
    look->Transitor().SetTransition(ImageTransition::ColorTint);
    return look;
}

// Builds one row of cards, each with its own slot helper. Active and passive slots differ only in
// the caption, the flag and the row's offset.
void AddSlotRow(Ui::Parent body, Ref<SuperPowerDialogPanel> panel, bool active, int count) {
    // The passive row is set off by 190: the 170 of a card's height and a gap of 20.
    const auto row = Ui::Row(body, 14).Aligned(At::Centre).Top(170, {0, 0, 0, active ? 0.0f : 190.0f});
    const std::string kind = active ? "Active" : "Passive";
    for (int index = 0; index < count; ++index) {
        const auto button = Ui::CardButton(row, Ui::Palette::Neutral).Size(200, 170);
        // Captions count from 1 while SlotIndex counts from 0, so the card "Active 1" is slot 0.
        Ui::Label(button, fmt::format("{} {}", kind, index + 1), {24, true}).Bottom(44);
        const auto slot = button.Add<DialogSuperpowerSlotHelper>();
        slot->Active = active;
        slot->DialogPanel = panel;
        slot->SlotIndex = index;
        slot->Button = button;
        slot->ButtonIcon = FadesWhenShut(Ui::Border(button));
        slot->ItemIcon = FadesWhenShut(Ui::Picture(button, Icon::Dot, 96).Place(At::Centre, {0, 20}));
        // Added before the handler that closes the dialog, so that the power goes into the slot
        // first.
        button.OnClick(slot, &DialogSlotHelper::OnClick);
        // The slot is chosen once the power is in it, and the shop's cells are told that it is now in use.
        button.OnClick([] {
            ShopManager::Instance()->CloseDialogPanel();
            // The shop panel may be absent, in which case there are no cells to tell.
            if (const auto shop = FindInScenes<Kr::Scripts::ShopPanel>()) shop->selectItem->Raise();
        });
        // The panel gets active slots first and passive ones after them, because the rows are
        // added in that order.
        panel->DialogHelpers.push_back(slot);
    }
}

}  // namespace

// The kick is looked up among inactive children too, as it may be switched off at this point. The
// result is used without a check, so the hero must have one.
void AddPowers(const CityStage& stage, SceneObject& catalogue) {
    const auto kick = AddPower<GameItemSuperKick>(catalogue, Power::SuperKick, "Super Kick", 3000, Icon::Kick,
                                                  "A kick (E) that throws people, crates and cars.");
    // Marks the kick for the active slots. The landing powers do not set this flag here.
    kick->IsActive = true;
    kick->KickButton =
        stage.Hero->GetComponentInChildren<Game::Character::SuperKick>(Inactive::Include)->SuperKickButton;

    AddPower<GameItemSuperLanding>(catalogue, Power::SuperLanding, "Super Landing", 2000, Icon::Down,
                                   "He lands on his feet from any height, unhurt.");
    const auto blast = AddPower<GameItemSuperLanding>(catalogue, Power::LandingBlast, "Landing Blast", 4000, Icon::Bolt,
                                                      "With the super landing, a hard one throws all round.");
    // Both landing powers are the same type of item, and this flag is what tells the blast from
    // the plain landing.
    blast->SuperLandingExplosion = true;

    // The blast that the landing sets off.
    const auto hero = stage.Hero->GetComponent<Game::Character::CharacterController::Player>();
    hero->LandingExplosionPrefab = ExplosionTemplate(Blast::Stomp);
}

// Three active and five passive slots are offered. The dialog starts hidden and is handed to the
// shop as the panel for items of the Ability type.
void AddPowerSlots(const CityStage& stage) {
    const Ui::DialogFrame dialog =
        Ui::Dialog(stage.Dialogs, "Choose a slot for the power", {1200, 600}, Ui::Footer::None);
    dialog.Root.Named("Power slots").Hidden();
    const auto panel = dialog.Root.Add<SuperPowerDialogPanel>();
    panel->DialogPanelTypes = {ItemsTypes::Ability};
    AddSlotRow(dialog.Body, panel, true, 3);
    AddSlotRow(dialog.Body, panel, false, 5);
    dialog.Close.OnClick([] { ShopManager::Instance()->CloseDialogPanel(); });

    // The shop shows its holder together with the panel; this dialog needs no other.
    Game::Shop::ShopLinks& links = FindInScenes<ShopManager>()->Links;
    // An existing holder is kept, so a dialog registered earlier is not displaced.
    if (!links.DialogPanelPlaceholder) links.DialogPanelPlaceholder = dialog.Root.Object();
    links.DialogPanelPrefabs.push_back(panel);
}

Ref<GameItemAbility> PowerItem(Power power) {
    // Goes through the running items manager, so the catalogue has to be loaded before this is
    // called.
    return ItemsManager::Instance()->GetItem(IdOf(power)).As<GameItemAbility>();
}

}  // namespace Content
