#include "game/quests/framework/SequencerCommandActivePC.h"

#include "game/player/hero/KrCharacter.h"
#include "game/quests/framework/Missions.h"

using Kr::Scripts::Missions;

void SequencerCommandActivePC::WhenStarted() {
    // Showing him needs no partner, or one that vanished in mid-talk would leave him invisible.
    if (IsSwitchedOn() || NearbyPartner()) Missions::Hero()->rootModel->SetActive(IsSwitchedOn());
    Stop();
}
