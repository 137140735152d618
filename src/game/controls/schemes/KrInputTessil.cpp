#include "game/controls/schemes/KrInputTessil.h"

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "game/controls/PlayerActions.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/quests/tutorial/TutorialData.h"
#include "packages/input_map/Player.h"

namespace Kr::Scripts {

using namespace Engine;

using InputMap::Player;

namespace {

/// The custom controller's button that tells of a stick pushed beyond FullTilt.
constexpr int FullTiltElement = 5;
constexpr float FullTilt = 0.9f;

Vec3 MoveStick() {
    return {Player::Main().Axis(PlayerActions::MoveHorizontal), 0, Player::Main().Axis(PlayerActions::MoveVertical)};
}

}  // namespace

void KrInputTessil::Initialize(Ref<KrCharacter> hero, Ref<Motion::TrajectoryGenerator> generator) {
    KrInputSchemeInputDriven::Initialize(hero, generator);
    inputCaps = {
        {{3, "Sprint"}, keyProcessorSprintHold},
        {{2, "Jump"}, keyProcessorJumpParkour},
        {{4, "Fire"}, keyProcessorFire},
        {{8, "Aim"}, keyProcessorAim},
        {{9, "NextWeapon"}, keyProcessorNextWeapon},
        {{7, "InteractiveObject"}, keyProcessorInteractionObject},
        {{7, "Reload"}, keyProcessorReload},
    };
}

void KrInputTessil::Deactivate() {
    KrInputSchemeInputDriven::Deactivate();
    inputCaps.clear();
}

float KrInputTessil::GetInputAxis(const std::string& axisName) {
    const Player& player = Player::Main();
    if (GlobalVariables::blockInput > 0 || !player.Held(PlayerActions::LookHeld)) return 0;
    const Vec2 scale = Vec2::Scale(Screen::Size(), Input::IsMobile() ? Vec2(sensityLookX, sensityLookY) : Vec2::One);
    if (axisName == TouchXInputMapTo) return player.Axis(PlayerActions::LookHorizontal) * scale.x;
    return player.Axis(PlayerActions::LookVertical) * scale.y;
}

Vec3 KrInputTessil::GetInputVector() {
    if (OverrideInput()) return Vec3::Forward;
    const Vec3 stick = MoveStick();
    Player::Main().Controller().SetButton(FullTiltElement, stick.Length() > FullTilt);
    return GlobalVariables::blockInput > 0 ? Vec3::Zero : stick;
}

void KrInputTessil::CustomUpdate() {
    KrInputSchemeInputDriven::CustomUpdate();
    CheckInputs();
    const auto tutorial = TutorialData::Instance();
    if (tutorial && MoveStick().Length() > 0) tutorial->NextStepFrom("FirstMove");
}

void KrInputTessil::CheckInputs() {
    if (GlobalVariables::blockInput > 0) return;
    // By index: an action may deactivate the scheme, which empties the list.
    for (std::size_t i = 0; i < inputCaps.size(); ++i) {
        const auto& [action, processor] = inputCaps[i];
        Forward(processor, Player::Main().Pressed(action.nameAction), Player::Main().Released(action.nameAction));
    }
}

}  // namespace Kr::Scripts
