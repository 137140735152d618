#include "game/npc/body/TalkingObject.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "game/npc/body/BaseNPC.h"

namespace Game::Enemy {

using namespace Engine;

void TalkingObject::WhenAwake() {
    audioSource = GetComponent<AudioSource>();
}

void TalkingObject::TalkPhraseOfType(PhraseType type) {
    if (Time::Now() < nextAvaibleTalkTime) return;
    const auto phrase = std::ranges::find(Phrases, type, &Phrase::Type);
    if (phrase == Phrases.end() || phrase->Clips.empty()) return;
    const auto clip = Random::Pick(phrase->Clips);
    if (!clip) return;

    float pause = clip->Length();
    if (Random::Value() <= phrase->ChanceToProc) {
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
