/*
 * Puts the conversation camera in front of the hero's partner and makes it live, or lowers its
 * priority to give the view back. The work is a routine because a frame has to pass between the
 * change of priority and the cut.
 */
#include "game/quests/framework/SequencerCommandVistrelConversation.h"

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "packages/virtual_camera/Brain.h"
#include "packages/virtual_camera/VirtualCamera.h"

using namespace Engine;
using Kr::Scripts::GlobalVariables;

void SequencerCommandVistrelConversation::WhenStarted() {
    StartRoutine(FramePartner());
}

Routine SequencerCommandVistrelConversation::FramePartner() {
    constexpr float CameraDistance = 3.0f;  // Metres.
    constexpr float CameraHeight = 2.0f;    // Metres.
    constexpr int LivePriority = 99;

    const auto globals = GlobalVariables::Instance();
    const auto camera = globals->vCamConversation();
    const Ref<SceneObject> partner = NearbyPartner();
    if (!IsSwitchedOn()) camera->Priority = 0;  // Also without a partner, so that the view always comes back.
    if (partner) {
        // The camera stands in front of the partner and above him: for one at the origin who faces
        // along z, that is x 0, y 2, z 3.
        camera->Object().SetPosition(partner->Position() + partner->Forward() * CameraDistance +
                                     Vec3::Up * CameraHeight);
        camera->Follow = camera->LookAt = partner;
        if (IsSwitchedOn()) camera->Priority = LivePriority;
        // Gives the brain a frame to take up the new priority, so that there is a blend to cancel
        // and the view cuts instead of gliding.
        co_await NextFrame();
        globals->MainCamera()->GetComponent<VirtualCameras::Brain>()->CancelBlend();
        // Tested again, as the partner may have been destroyed during the frame that passed.
        const auto animator = partner ? partner->GetComponentInChildren<Animator>() : nullptr;
        if (animator) animator->SetGraph(globals->conversationController);
    }
    // Reached with or without a partner, so the command ends in both cases.
    Stop();
}
