/*
 * Plays a player's feedbacks in list order, each in its own Shielded call, and implements the
 * sound and spawn kinds.
 */
#include "packages/events/FeedbackPlayer.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"

using namespace Engine;

namespace Events {

void FeedbackPlayer::Play() {
    PlayAt(Object().Position());
}

void FeedbackPlayer::PlayAt(Vec3 position, float intensity) {
    for (const Owned<Feedback>& feedback : Feedbacks) {
        Shielded(this, "a feedback", [&] { feedback->Play(position, intensity); });
    }
}

void SoundFeedback::Play(Vec3 position, float intensity) {
    Audio::PlayAtPoint(Clip, position, Volume * intensity);
}

void SpawnFeedback::Play(Vec3 position, float /*intensity*/) {
    // The copy takes the original's local rotation and is at once booked for removal, so nothing
    // need keep track of it.
    Destroy(Instantiate(Original, position, Original->LocalRotation()), Lifetime);
}

}  // namespace Events
