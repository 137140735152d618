/*
 * Pushes the crosshair pieces out from their rest positions after a shot until the force drains,
 * and sets the group colour each frame by whether the camera weapon reports a hit.
 */
#include "game/ui/weapons/CrosshairAnimation.h"

#include "engine/core/Time.h"
#include "game/camera/CameraWeapon.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/ui/styling/GroupColorUI.h"

namespace Kr::Scripts {

using namespace Engine;

void CrosshairAnimation::Shoot() {
    homing = true;
    force += forceShoot;
}

void CrosshairAnimation::WhenStarted() {
    for (const auto& piece : Object().Children()) initRangeCrosshair[piece] = piece->LocalPosition().XY();
}

void CrosshairAnimation::EachFrame() {
    if (homing) Spread();
    const auto aim = GlobalVariables::Instance()->CameraWeapon();
    hit = aim && aim->IsHitEntity;
    circle->SetActive(hit);
    GetComponent<GroupColorUI>()->SetColor(hit ? hitEnemy : normal);
}

void CrosshairAnimation::Spread() {
    for (const auto& [piece, rest] : initRangeCrosshair) {
        // Measured from rest, not from the last position: force 100 over a 0.02 second frame gives
        // an offset of 2.
        const Vec2 spread = rest + rest.Normalized() * (force * Time::Delta());
        // Once the force turns negative the piece would move inside its rest position, so it snaps
        // back and the spreading ends.
        const bool runOut = rest.Length() > spread.Length();
        piece->SetLocalPosition(Vec3(runOut ? rest : spread));
        if (runOut) homing = false;
    }
    force -= reHomingSpeed;
}

}  // namespace Kr::Scripts
