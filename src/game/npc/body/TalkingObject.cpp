#include "game/npc/body/TalkingObject.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "game/npc/body/BaseNPC.h"

namespace Game::Enemy {

using namespace Engine;

namespace {

/// Which line is said, and whether at all, is only heard: it draws from its own stream, so that a voice never shifts
/// what the rest of the game draws.
RandomStream& Voices() {
    static RandomStream stream(0x70696365);
    return stream;
}

}  // namespace

void TalkingObject::WhenAwake() {
    audioSource = GetComponent<AudioSource>();
}

void TalkingObject::TalkPhraseOfType(PhraseType type) {
    if (Time::Now() < nextAvaibleTalkTime) return;
    const auto phrase = std::ranges::find(Phrases, type, &Phrase::Type);
    if (phrase == Phrases.end() || phrase->Clips.empty()) return;
    const auto clip = Voices().Pick(phrase->Clips);
    if (!clip) return;

    float pause = clip->Length();
    if (Voices().Value() <= phrase->ChanceToProc) {
        audioSource->PlayOneShot(clip);
        pause *= SuccessfulPhraseCooldownCounter;
    }
    nextAvaibleTalkTime = Time::Now() + pause;
}

bool TalkingObject::IsGreetingAvaible() {
    if (!parentNPC) parentNPC = GetComponentInParent<BaseNPC>();
    return parentNPC && parentNPC->CurrentControllerType() == BaseNPC::NPCControllerType::Simple;
}

}  // namespace Game::Enemy
