/*
 * Plays the clip of one event and gives its root motion frame by frame. Each Advance moves the
 * playhead, turns its time into a share of the clip, ends one phase at most, and returns either
 * the authored motion or, until the contact is reached, that motion bent by Warp. MoveContact and
 * TurnContact change the event's own copy of the contact, which the next Warp aims at.
 */
#include "packages/motion/RunningEvent.h"

namespace Motion {

using namespace Engine;

namespace {

constexpr float ExitShare = 0.05f;  // The end of a clip over which its last pace is measured.

}  // namespace

RunningEvent::RunningEvent(const EventDefinition& definition, EventClip eventClip)
    : clip(std::move(eventClip)),
      id(definition.Id()),
      warpsPosition(definition.MatchPosition && definition.MotionWarp == WarpType::Linear),
      warpsYaw(definition.MatchRotation && definition.RotationWarp == WarpType::Linear),
      horizontalOnly(definition.HorizontalOnly) {
    // Only the first contact counts. Without one, MoveContact and TurnContact do nothing and the
    // clip's motion is played as authored.
    if (!definition.Contacts.empty() && clip.MovesToContact) contact = definition.Contacts.front();
    head.Play(clip.Clip);
}

Vec3 RunningEvent::ExitVelocity() const {
    // The result is not turned by the character's yaw. In a clip of 2 s the last 0.05 is 0.1 s, so
    // 0.3 m covered there gives 3 m/s.
    return clip.Clip ? Authored(1 - ExitShare, 1).Move.Flat() / (ExitShare * clip.Clip->Length) : Vec3::Zero;
}

UserTags RunningEvent::PresentTags() const {
    const float seconds = clip.Clip ? progress * clip.Clip->Length : 0;
    UserTags tags = UserTags::None;
    for (const UserTagSpan& span : clip.Spans) {
        if (seconds >= span.From && seconds <= span.To) tags = tags | span.Tags;
    }
    return tags;
}

void RunningEvent::MoveContact(Vec3 position) {
    if (contact) contact->Position = position;
}

void RunningEvent::TurnContact(float yaw) {
    if (contact) contact->Yaw = yaw;
}

RootMotion RunningEvent::Advance(float seconds, Vec3 position, float yaw, std::vector<ClipEvent>& events) {
    const float from = progress;
    head.Advance(seconds, events);
    progress = clip.Clip ? std::min(head.NormalizedTime(), 1.0f) : 1;

    // One step per call, so that no phase is skipped in a long frame. Without a clip the progress
    // is 1 at once, and the event is over on the fourth call.
    if (progress >= EndOf(phase)) {
        if (phase == EventPhase::Recovery) {
            over = true;
        } else {
            phase = static_cast<EventPhase>(static_cast<int>(phase) + 1);
        }
    }
    return contact && !arrived ? Warp(from, progress, position, yaw) : Authored(from, progress).Facing(yaw);
}

RootMotion RunningEvent::Authored(float from, float to) const {
    return clip.Clip ? clip.Clip->RootMotionBetween(from, to) : RootMotion{};
}

float RunningEvent::EndOf(EventPhase which) const {
    const float ends[] = {clip.WindUpEnd, clip.ActionEnd, clip.FollowThroughEnd, 1};
    return std::min(ends[static_cast<int>(which)], 1.0f);
}

// Measures by how much the rest of the clip would miss the contact, and makes up this frame's share of that. The
// last frame before the contact makes up all that is left, so the root lands on it exactly.
RootMotion RunningEvent::Warp(float from, float to, Vec3 position, float yaw) {
    const float contactTime = EndOf(EventPhase::Action);
    const RootMotion rest = Authored(from, contactTime).Facing(yaw);

    RootMotion miss;
    if (warpsYaw) miss.Yaw = Math::DeltaAngle(yaw + rest.Yaw, contact->Yaw);
    const float yawAtContact = yaw + rest.Yaw + miss.Yaw;
    if (warpsPosition) {
        // The offset turns with the yaw held at the contact, so the yaw has to be settled first.
        // At yaw 0 an offset of (0, 0, 1) puts the root's goal 1 short of the contact in z.
        const Vec3 goal = contact->Position - Quat::FromYaw(yawAtContact) * clip.ContactOffset;
        miss.Move = goal - (position + rest.Move);
        if (horizontalOnly) miss.Move.y = 0;
    }

    arrived = to >= contactTime;
    if (arrived) return rest + miss + Authored(contactTime, to).Facing(yawAtContact);
    // With the contact at 0.8, a frame from 0.2 to 0.35 makes up 0.15 / 0.6, a quarter of the
    // miss.
    return Authored(from, to).Facing(yaw) + miss * ((to - from) / (contactTime - from));
}

}  // namespace Motion
