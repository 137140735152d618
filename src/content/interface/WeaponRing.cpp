#include "content/foundation/SoundSources.h"
#include "content/interface/Menus.h"
#include "content/interface/Panels.h"
#include "content/sounds/Sounds.h"
#include "content/ui_kit/Skin.h"
#include "game/ui/hud/HUDManager.h"
#include "game/ui/styling/ActivableImageComponent.h"
#include "game/ui/weapons/AttackIcon.h"
#include "game/ui/weapons/ChooseWeaponPanel.h"
#include "game/ui/weapons/JoystickChooseWeapon.h"
#include "game/ui/weapons/SelectWeaponDisplay.h"
#include "game/ui/weapons/UIWeaponHelper.h"
#include "packages/events/AssetEvent.h"
#include "packages/events/Variable.h"

namespace Content {

using namespace Engine;
using Game::Weapons::UIWeaponHelper;
using Ring = Kr::Scripts::ChooseWeaponPanel;
namespace At = Ui::At;

namespace {

constexpr int SlotCount = 7;
/// A drag picks one of six directions, 60 degrees apart and clockwise from the top, so the ring has six places; the
/// slot that is sold stands beside it, where a tap reaches it.
constexpr int RingPlaces = 6;
constexpr float Radius = 290;  ///< Canvas units to the middle of a slot.
constexpr float SlotSize = 210;
constexpr Vec2 BesideTheRing{590, 0};

Vec2 PlaceOfSlot(int index) {
    if (index >= RingPlaces) return BesideTheRing + Vec2(0, -SlotSize * static_cast<float>(index - RingPlaces));
    return (Quat::FromEuler(0, 0, -360.0f * static_cast<float>(index) / RingPlaces) * Vec3::Up * Radius).XY();
}

void AddSlot(Ui::Parent wheel, Ref<Ring> ring, int index) {
    const Vec2 place = PlaceOfSlot(index);
    const auto button = Ui::CardButton(wheel, Ui::Palette::Neutral)
                            .Named(fmt::format("Slot {}", index))
                            .Place(At::Centre, place, {SlotSize, SlotSize * 0.75f});
    const auto slot = button.Add<UIWeaponHelper>();
    slot->RelatedSlotIndex = index;
    slot->Button = button;
    slot->container = button;
    slot->selectSlotVariable = ring->selectSlot;
    slot->chooseWeaponEvent = ring->showWeaponEvent;
    slot->selectIcon = Ui::Border(button);
    slot->EmptySlotIcon = Ui::IconSprite(Ui::Icon::Minus);
    slot->ammoCount = Ui::HudLabel(button, "").Place(At::Bottom, {0, 2}, {SlotSize, 40});
    const auto picture = Ui::Picture(button, slot->EmptySlotIcon, {170, 100}).Place(At::Centre, {0, 14});
    slot->WeaponIcon = picture.Add<Velmo::CustomizableUI::ActivableImageComponent>();
    slot->WeaponIcon->activableImage.image = picture;
    button.OnClick(slot, &UIWeaponHelper::Select);
}

/// A thumb holds the weapon display and drags; at a keyboard Tab opens the ring and a click picks.
void AddOpeners(CityStage& stage, Ref<Ring> ring, Ui::Parent screen) {
    const auto display = stage.Status->FindChild("Weapon");
    const auto handle =
        Ui::Backdrop(display, Color::Clear).Named("Weapon ring").Add<Kr::Scripts::JoystickChooseWeapon>();
    handle->deltaDrag = ring->deltaDrag;
    handle->chooseWeaponEvent = ring->showWeaponEvent;

    const auto raise = [event = ring->showWeaponEvent](bool open) { return [event, open] { event->Raise(open); }; };
    Ui::WithKey(Ui::HudButton(display, Ui::Icon::Swap, 48), Key::Tab)
        .Named("Open the ring")
        .Place(At::Left, {-58, 0})
        .OnClick(raise(true));
    Ui::WithKey(Ui::Button(screen, "Done", Ui::Palette::Neutral), Key::Tab)
        .Place(At::Bottom, {0, 40})
        .OnClick(raise(false));
}

/// In the ring's middle, the picked slot's weapon and rounds, above and below its name. Kept up to date from an object
/// that is always there, so that the ring opens on what he holds.
void AddPreview(Ui::Parent holder, Ui::Parent screen, Ref<Ring> ring) {
    holder.Object->AddComponent<Kr::Scripts::SelectWeaponDisplay>([&](Kr::Scripts::SelectWeaponDisplay& display) {
        display.selectItem = ring->selectSlot;
        // What an empty slot shows.
        display.icon = Ui::Picture(screen, Ui::Icon::Minus, 66).Place(At::Centre, {0, 100}, {120, 66});
        const auto rounds = Ui::Group(screen, "Rounds").Place(At::Centre, {0, -106}, {200, 40});
        display.ammoText = Ui::HudLabel(rounds, "").Stretch();
    });
}

/// On foot, the fire button shows how the weapon in hand attacks.
void FollowTheWeaponOnTheFireButtons() {
    using Game::GlobalComponent::ControlsType;
    for (const auto& binding : FindInScenes<Kr::Scripts::HUDManager>(Inactive::Include)->controlBindingPanel) {
        if (binding.type != ControlsType::Character && binding.type != ControlsType::CharacterIndoor) continue;
        for (const auto& button : binding.panel->GetComponentsInChildren<Gui::Button>(Inactive::Include)) {
            if (button->Object().Name() == "Fire")
                button->Object().AddComponent<Kr::Scripts::AttackIcon>()->icon = Ui::IconOf(button->Object());
        }
    }
}

}  // namespace

void AddWeaponRing(CityStage& stage) {
    const auto holder = Ui::Group(stage.Screens, "Weapons");
    const auto ring = holder.Add<Ring>();
    ring->showWeaponEvent = MakeAsset<Events::BoolEvent>("Weapon ring open");
    ring->deltaDrag = MakeAsset<Events::Vec2Variable>("Weapon ring drag");
    ring->selectSlot = MakeAsset<Events::IntVariable>("Weapon slot");
    ring->sensity = 2;
    ring->source = AddInterfaceSound(holder);
    ring->previewSound = SoundClip(Sound::Click);

    const auto screen = Ui::Backdrop(holder, Ui::Palette::Glass).Named("Ring").Hidden();
    ring->container = Ui::AsPanel(screen);
    Ui::Picture(screen, Ui::Skin::Disc(), {330, 330}).Tinted(Ui::Palette::Scrim);
    ring->center = Ui::Group(screen, "Centre").Place(At::Centre, {}, {});
    ring->nameItem = Ui::Label(screen, "", Ui::Type::Heading).Place(At::Centre, {0, 40}, {290, 50});
    Ui::Label(screen, "Damage", Ui::Type::Caption).Place(At::Centre, {0, -20}, {290, 34});
    ring->damageWeapon = Ui::Label(screen, "", Ui::Type::Strong).Place(At::Centre, {0, -56}, {290, 40});
    for (int index = 0; index < SlotCount; ++index) AddSlot(screen, ring, index);
    ring->stick =
        Ui::Picture(screen, Ui::Skin::Disc(), {24, 24}).Tinted(Ui::Palette::Accent).Place(At::Centre, {0, 150});
    AddPreview(holder, screen, ring);
    AddOpeners(stage, ring, screen);
    FollowTheWeaponOnTheFireButtons();
}

}  // namespace Content
