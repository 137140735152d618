/*
 * Turns the city into a level that is won by reaching a flag. The city scene is built first, and
 * its UIGame is then given a panel manager and a win panel. A flag with a trigger around its foot
 * goes into the yard. When a character enters the trigger, the confetti plays and UIGame::Win
 * runs, and the panel's one button leads back to the level list.
 */
#include "content/interface/OlderLevel.h"

#include "content/city/Places.h"
#include "content/combat/Particles.h"
#include "content/foundation/Globals.h"
#include "content/foundation/SoundSources.h"
#include "content/interface/Panels.h"
#include "content/kit/MeshBuilder.h"
#include "content/kit/Models.h"
#include "content/kit/Palette.h"
#include "content/scenes/CityScene.h"
#include "content/sounds/Sounds.h"
#include "content/ui_kit/UiKit.h"
#include "content/world/Colliders.h"
#include "content/world/WorldLayers.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/city/locations/PlayerDetector.h"
#include "game/foundation/startup/MApplication.h"
#include "game/ui/displays/WinnerStarsController.h"
#include "game/ui/effects/UnscaledTimeParticle.h"
#include "game/ui/menus/MenuPanelManager.h"
#include "game/ui/menus/UIGame.h"
#include "packages/markers/Marker.h"

namespace Content {

using namespace Engine;
using Game::UI::UIGame;
namespace At = Ui::At;

namespace {

// The row in AddStars is sized for this number by hand, so change the two together.
constexpr int StarPlaces = 3;
constexpr float PoleHeight = 5;  ///< Metres.

/// Stars that burst from the top of the pole and drift down. The win stops the game, so it runs on real time.
Ref<ParticleEmitter> AddConfetti(Ref<SceneObject> flag) {
    // A child of the flag at the height of the pole's top, so it follows both the flag's place and
    // PoleHeight.
    const auto burst = flag->AddChild("Confetti", {0, PoleHeight, 0});
    burst->SetLocalEuler({-90, 0, 0});  // Its forward is up.
    const auto confetti = burst->AddComponent<ParticleEmitter>([](ParticleEmitter& stars) {
        // With no play on enabling, no loop and a rate of zero, nothing appears until Play is
        // called, and then the burst is all there is. MaxParticles equals Burst, so all 150 stars
        // fit; raise them together.
        stars.PlaysWhenEnabled = false;
        stars.Looping = false;
        stars.Rate = 0;
        stars.Burst = 150;
        stars.MaxParticles = 150;
        stars.Spread = 70;
        stars.Speed = {4, 9};
        stars.Gravity = 0.15f;
        stars.Drag = 0.9f;
        stars.Lifetime = {4, 6};
        stars.Size = {0.25f, 0.4f};
        stars.Spin = {-300, 300};
    });
    // The times are shares of a star's life. One that lives 5 seconds is orange at 1.75, teal at
    // 3.5, and fades out over the last 1.5, as only the final colour is transparent.
    confetti->ColorOverLife = {
        {{0, Palette::Yellow}, {0.35f, Palette::Orange}, {0.7f, Palette::Teal}, {1, Palette::Cream.WithAlpha(0)}}};
    // They glow, so that they still show through the panel's shade.
    confetti->Sprite = StarSprite();
    confetti->Materials = {FlameMaterial()};
    burst->AddComponent<UnscaledTimeParticle>();
    return confetti;
}

// The flag's origin is the foot of the pole, 15 metres along x from the yard's centre. The mesh,
// the confetti and the trigger are all placed relative to it.
Ref<SceneObject> AddFinish(Ref<SceneObject> parent) {
    const auto flag = parent->AddChild("Finish", Places::YardCentre() + Vec3(15, 0, 0));
    MeshBuilder mesh;
    mesh.Paint(Palette::Slate).Cylinder({}, {0, PoleHeight, 0}, 0.07f);
    // The cloth is centred at 0.75 and 1.4 wide, so it runs from 0.05 to 1.45. Its inner edge lies
    // within the pole's radius of 0.07, which leaves no gap between them.
    mesh.Paint(Palette::Yellow).Box({0.75f, PoleHeight - 0.5f, 0}, {1.4f, 0.9f, 0.04f});
    // A low disc with the radius of the trigger, so that the player sees how near he must come.
    // Both use FinishReach and change together.
    mesh.Paint(Palette::Concrete).Cylinder({}, {0, 0.08f, 0}, FinishReach, 24);
    AddMesh(flag, "Flag", mesh.Build("Finish flag"));
    flag->AddComponent<Markers::Marker>()->Settings = Globals()->navigatorAll;
    return flag;
}

/// Three star places, the earned ones lit.
void AddStars(Ui::Parent parent, WinnerStarsController& stars) {
    // Three stars of 130 and two gaps of 16 make a row 422 wide.
    const auto row = Ui::Row(parent, 16).Aligned(At::Centre).Place(At::Top, {}, {3 * 130 + 2 * 16, 130});
    for (int place = 0; place < StarPlaces; ++place) {
        const auto unlit = Ui::Picture(row, Ui::Icon::Star, 130).Named("Star place").Tinted(Ui::Palette::Well);
        // The lit star is a child that covers its dark place, and only the lit one goes to the
        // controller. Hiding it leaves the dark place showing. They are added in row order.
        stars.Stars.push_back(
            Ui::Picture(unlit, Ui::Icon::Star, 130).Named("Star").Tinted(Ui::Palette::Accent).Stretch().Object());
    }
}

// Builds the panel and leaves it switched off for UIGame, which holds it as an Animator. The close
// button is hidden, so the Levels button is the way out.
Ref<Animator> AddWinPanel(Ref<SceneObject> dialogs, Ref<UIGame> game) {
    const Ui::DialogFrame dialog = Ui::Dialog(dialogs, "LEVEL COMPLETE", {760, 520});
    dialog.Close.Hidden();
    // Low on the screen and lightly shaded, so that the confetti over the flag shows above it.
    dialog.Window->Place(At::Bottom, {0, 60}, {760, 520});
    // The backdrop is found by the name of a child that Ui::Dialog makes. If that name changes
    // there, this lookup finds nothing and the line fails.
    dialog.Root->Object().FindChild("Backdrop")->GetComponent<Gui::Image>()->Tint = Ui::Palette::Scrim.WithAlpha(0.3f);
    const auto panel = dialog.Root.Add<Animator>();
    const auto jingle = AddInterfaceSound(dialog.Root.Object());
    jingle->Clip = SoundClip(Sound::Success);
    AddStars(dialog.Body, *dialog.Root.Add<WinnerStarsController>());
    Ui::Label(dialog.Body, "You reached the flag.", Ui::Type::Body).Place(At::Bottom, {}, {680, 60});
    // The menu state is set before leaving, so that it is already in place when the menu comes up.
    Ui::WithKey(Ui::Button(dialog.Buttons, "Levels", Ui::Palette::Accent, Ui::Icon::Menu), Key::Enter).OnClick([game] {
        MApplication::SetMenuState(Constants::MenuState::Levels);
        game->ExitInMenu();
    });
    dialog.Root.Object()->SetActive(false);
    return panel;
}

}  // namespace

// BuildCityScene must run first: both the UIGame and the Canvas/Dialogs object looked up below
// come from it.
void BuildOlderLevelScene() {
    BuildCityScene();
    const auto game = FindInScenes<UIGame>(Inactive::Include);
    game->PanelManager = game->Object().AddComponent<MenuPanelManager>();
    game->WinPanel = AddWinPanel(SceneObject::Find("Canvas/Dialogs"), game);

    const auto flag = AddFinish(SceneObject::Create("Level"));
    const auto confetti = AddConfetti(flag);
    // The trigger is a child of the flag and is raised by a metre, so it surrounds a body standing
    // at the foot and not just the ground.
    const auto reach = MakeTriggerSphere(flag->AddChild("Reach"), Layer::Zone, FinishReach, Vec3::Up);
    reach->Object().AddComponent<Code::Game::Character::CharacterController::PlayerDetector>()->onCharacterEnter.Bind(
        [confetti] {
            // The trigger stays in place after the win, so walking in again would replay the
            // confetti and win a second time without this check.
            if (UIGame::IsCompleted()) return;
            confetti->Play();
            UIGame::Instance()->Win();
        });
}

}  // namespace Content
