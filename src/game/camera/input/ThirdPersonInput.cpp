/*
 * Turns the virtual controls into the rig's records: an axis pair or the mouse for Rotate, a
 * smoothed axis pair for Move, and a table for the buttons. Types that are not written here, such
 * as Pan and Zoom, stay invalid once reset.
 */
#include "game/camera/input/ThirdPersonInput.h"

#include "engine/input/Input.h"
#include "game/controls/Controls.h"

namespace Game::Character::Input {

using namespace Engine;

using GlobalComponent::Controls;

namespace {

// A control's name can differ from its type: MeleeArm is read from "Jab" and MeleeFoot from
// "Cross".
constexpr std::pair<InputType, const char*> Buttons[] = {
    {InputType::Reset, "Reset"},         {InputType::Aim, "Aim"},      {InputType::Fire, "Fire"},
    {InputType::Crouch, "Crouch"},       {InputType::Walk, "Walk"},    {InputType::Sprint, "Sprint"},
    {InputType::Jump, "Jump"},           {InputType::MeleeArm, "Jab"}, {InputType::MeleeFoot, "Cross"},
    {InputType::ShootRope, "ShootRope"}, {InputType::Fly, "Fly"},      {InputType::Action, "Action"},
};

Vec2 Stick(const char* horizontal, const char* vertical) {
    return {Controls::GetAxis(horizontal), Controls::GetAxis(vertical)};
}

}  // namespace

void ThirdPersonInput::UpdateInput(InputArray& inputs) {
    Vec2 turn = Stick("Horizontal_R", "Vertical_R");
    // The mouse counts only while the stick is at rest and the cursor is locked, so a free pointer
    // does not turn the camera.
    if (turn.SqrLength() < Math::Epsilon && Engine::Input::CursorLocked()) turn = Stick("Mouse X", "Mouse Y");
    SetInput(inputs, InputType::Rotate, turn);

    // The filter gets a sample in each update, even while Move is disabled, so its mean is current
    // when the record is enabled again.
    padFilter.AddSample(Stick("Horizontal", "Vertical"));
    SetInput(inputs, InputType::Move, padFilter.GetValue());

    for (const auto& [type, name] : Buttons) SetInput(inputs, type, Controls::GetButton(name));
}

}  // namespace Game::Character::Input
