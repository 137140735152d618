#include "game/controls/schemes/KrInputTessil.h"

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "game/controls/PlayerActions.h"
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
    if (!IsInputFree() || !player.Held(PlayerActions::LookHeld)) return 0;
    const Vec2 scale = Vec2::Scale(Screen::Size(), Input::IsMobile() ? Vec2(sensityLookX, sensityLookY) : Vec2::One);
    if (axisName == TouchXInputMapTo) return player.Axis(PlayerActions::LookHorizontal) * scale.x;
    return player.Axis(PlayerActions::LookVertical) * scale.y;
}

Vec3 KrInputTessil::GetInputVector() {
    if (OverrideInput()) return Vec3::Forward;
    const Vec3 stick = MoveStick();
    Player::Main().Controller().SetButton(FullTiltElement, stick.Length() > FullTilt);
    return IsInputFree() ? stick : Vec3::Zero;
}

void KrInputTessil::CustomUpdate() {
    KrInputSchemeInputDriven::CustomUpdate();
    CheckInputs();
    const auto tutorial = TutorialData::Instance();
    // Only a stick that moves him counts as his first steps.
    if (tutorial && IsInputFree() && MoveStick().Length() > 0) tutorial->NextStepFrom("FirstMove");
}

void KrInputTessil::CheckInputs() {
    if (!IsInputFree()) return;
    const Player& player = Player::Main();
    // By index: an action may deactivate the scheme, which empties the list.
    for (std::size_t i = 0; i < inputCaps.size(); ++i) {
        Binding& binding = inputCaps[i];
        const std::string& name = binding.action.nameAction;
        // A press made while the controls were not his is no press of his, and its release none either; a control
        // that was let go meanwhile is let go now, so that nothing stays held that he no longer holds.
        const bool pressed = player.Pressed(name);
        const bool released = !pressed && binding.down && (player.Released(name) || !player.Held(name));
        if (pressed || released) binding.down = pressed;
        Forward(binding.processor, pressed, released);
    }
}

}  // namespace Kr::Scripts
