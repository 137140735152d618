#include "content/interface/Hud.h"

#include "content/interface/HudMap.h"
#include "content/interface/Panels.h"
#include "content/ui_kit/Painter.h"
#include "content/ui_kit/Skin.h"
#include "engine/render/Material.h"
#include "game/economy/equipment/BodyArmorManager.h"
#include "game/player/body/Player.h"
#include "game/player/stats/StatText.h"
#include "game/ui/displays/ProgressBar.h"
#include "game/ui/hud/DangerIndicator.h"
#include "game/ui/hud/HUDManager.h"
#include "game/ui/hud/InGameLogManager.h"
#include "game/ui/state/UIManager.h"
#include "game/ui/styling/GroupColorUI.h"
#include "game/ui/weapons/CrosshairAnimation.h"
#include "packages/ui_effects/Shaders.h"

namespace Content {

using namespace Engine;
using namespace Kr::Scripts;
namespace At = Gui::At;

namespace {

Ref<SceneObject> AddCrosshair(const CityStage& stage) {
    const auto crosshair = Ui::Group(stage.Marks, "Crosshair").Place(At::Centre, {}, {64, 64});
    const auto colours = crosshair.Add<GroupColorUI>();
    colours->color = Color::White;
    for (const Vec2 way : {Vec2::Up, -Vec2::Up, Vec2::Right, -Vec2::Right}) {
        const Vec2 size = way.x == 0 ? Vec2(4, 14) : Vec2(14, 4);
        colours->graphics.push_back(Ui::Plate(crosshair, Color::White, 2).Place(At::Centre, way * 16, size));
    }
    const auto animation = crosshair.Add<CrosshairAnimation>();
    animation->circle = Ui::Picture(crosshair, Ui::Skin::Disc(), {8, 8}).Tinted(Ui::Palette::Danger);
    animation->normal = Color::White;
    animation->hitEnemy = Ui::Palette::Danger;
    animation->forceShoot = 500;
    animation->reHomingSpeed = 90;
    return crosshair;
}

Ref<SceneObject> AddReloadBar(const CityStage& stage) {
    const auto holder = Ui::Group(stage.Marks, "Reloading").Place(At::Centre, {0, -70}, {160, 12}).Hidden();
    Ui::AsPanel(holder);
    // The bar's component steers its fill through the material, so the fill is a plain rectangle whose left part
    // that material keeps; the image's own fill stays whole.
    const auto fill = Ui::Bar(holder).Stretch().Get();
    fill->Sprite = nullptr;
    fill->Material = Material::Create(UiEffects::Shaders::Fill());
    fill->Object().AddComponent<ProgressBar>()->colorFill.Keys = {{0, Ui::Palette::Accent}};
    return holder;
}

/// A red glow at the screen's edges that beats while the hero is in mortal danger. The fights that bring it
/// switch it on and off.
void AddDangerOverlay(const CityStage& stage) {
    const auto edge = Ui::PaintSprite("Danger edge", 256, 256, [](Ui::Painter& p) {
        p.Box({0, 0}, {100, 100}).Erase().Blur(20).Box({12, 12}, {88, 88}, 20);
    });
    const auto holder = Ui::Group(stage.Marks, "Danger").Stretch();
    const auto glow = Ui::Picture(holder, edge).Named("Danger glow").Stretch().Tinted(Ui::Palette::Danger);
    glow->KeepAspect = false;
    const auto overlay =
        holder.Add<Game::UI::DangerIndicator>([&](Game::UI::DangerIndicator& danger) { danger.Panel = glow.Object(); });
    overlay->Duration = 0.6f;
    overlay->MaxAlpha = 0.7f;
    overlay->MinAlpha = 0.15f;
}

void AddMessageLog(const CityStage& stage) {
    const auto log = stage.AddManager<Game::GlobalComponent::InGameLogManager>("Messages");
    // Above the prompts, apart from the banners, so that a notice is not read as a line of the banner above it.
    const auto lines = Ui::Column(stage.Displays, 0).Named("Messages").Place(At::Bottom, {0, 320}, {520, 132});
    log->InGameLogPanel = lines;
    log->StartTextPosition = Ui::Group(lines, "Start").Loose();
    const auto line = Ui::HudLabel(Ui::Frame(SceneObject::CreateTemplate("Message")), "").Size(520, 44);
    log->TextSample = CopyAsTemplate(line, "Message")->GetComponent<Gui::Label>();
    log->StartedShowTime = 0.3f;
    log->MessageLifeTime = 2.5f;
}

void AddHeroDisplays(const CityStage& stage) {
    using Game::Character::Stats::StatText;
    const auto hero = stage.Hero->GetComponent<Game::Character::CharacterController::Player>();
    hero->Health->StatDisplay = Ui::Chip(stage.Vitals, Ui::Icon::Heart, "")->Object().AddComponent<StatText>();
    hero->stats.stamina.StatDisplay = Ui::Chip(stage.Vitals, Ui::Icon::Bolt, "")->Object().AddComponent<StatText>();

    // Its manager shows and hides the display's own object, so that must be the whole chip.
    const auto armour = Ui::Chip(stage.Vitals, Ui::Icon::Shield, "");
    FindInScenes<Prefabs::Effects::PowerShield::BodyArmorManager>()->BodyArmor.StatDisplay =
        armour.Add<StatText>([&](StatText& points) { points.text = armour.Get(); });
}

void AddStateMachine(const CityStage& stage) {
    using enum GUI_STATE;
    stage.AddManager<UIManager>("GUI states")->states = {
        {HOME, GAME, "HomeClose"},
        {HOME, SHOP_HOME, "ShopShow"},
        {SHOP_HOME, HOME, "ShopClose"},
        {GAME, SHOP_GAME, "ShopShow"},
        {SHOP_GAME, GAME, "ShopClose"},
        {GAME, MAP, "MapShow"},
        {MAP, GAME, "MapClose"},
        {GAME, CONVERSATION, "ConversationShow"},
        {CONVERSATION, GAME, "ConversationClose"},
        {GAME, FAILED, "Failed"},
        {MAP, FAILED, "Failed"},
        {CONVERSATION, FAILED, "Failed"},
        {FAILED, GAME, "Restart"},
    };
    // Entering the first state switches the HUD off, so all in it must have woken by then.
    SetHookOrder<UIManager>(Order::Default + 100);
}

}  // namespace

void AddHud(CityStage& stage) {
    Ui::AsPanel(stage.Hud, UIState::None, "HUD");
    Ui::AsPanel(stage.Sun, UIState::None, "GlobalLight");
    const auto hud = stage.AddManager<HUDManager>("HUD");
    hud->targetAim = AddCrosshair(stage);
    hud->currentControlType.Changed.Bind([hud] {
        using enum Game::GlobalComponent::ControlsType;
        const auto type = hud->currentControlType.Value();
        hud->targetAim->SetActive(type != Car && type != Moto && type != Bike && type != Aircraft);
    });
    hud->progressBar = AddReloadBar(stage);
    AddDangerOverlay(stage);
    AddMessageLog(stage);
}

void FinishInterface(CityStage& stage) {
    AddHeroDisplays(stage);
    AddStateMachine(stage);
    KeepIndicatorsClear(stage);
}

}  // namespace Content
