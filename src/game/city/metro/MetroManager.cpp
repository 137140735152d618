/*
 * Holds the state of a metro trip and moves it from step to step. GetInMetro starts the current
 * station's entry, whose callback opens the map panel. SetTerminus followed by TakeTheSubway
 * brings the player out at the chosen station, while ExitMetro does so at the current one.
 */
#include "game/city/metro/MetroManager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Containers.h"
#include "engine/ui/Button.h"
#include "game/city/metro/Metro.h"
#include "game/city/metro/MetroPanel.h"
#include "game/city/traffic/PoliceStars.h"
#include "game/npc/factions/Faction.h"
#include "game/npc/factions/FactionsManager.h"
#include "game/player/hero/KrCharacter.h"
#include "game/player/interaction/PlayerInteractionsManager.h"
#include "game/ui/menus/UIGame.h"
#include "game/ui/minimap/MiniMap.h"

namespace Game::GlobalComponent {

using namespace Engine;

Ref<MetroManager> MetroManager::Instance() {
    if (!instance) throw std::runtime_error("Metro Manager not find");
    return instance;
}

void MetroManager::WhenAwake() {
    instance = this;
}

void MetroManager::WhenStarted() {
    const auto interactions = Character::PlayerInteractionsManager::Instance();
    getInButton = interactions->GetInMetroButton->Object();
    player = interactions->Player()->Object();
    slowUpdate = SlowUpdateProc([this] { CheckDistance(); }, SlowUpdateProcTime);
}

void MetroManager::EachStep() {
    slowUpdate.ProceedOnFixedUpdate();
}

void MetroManager::RegisterMetro(Ref<Metro> station) {
    // MetroPanel walks this list, so a station registered twice would be handled twice.
    if (!Contains(Metros, station)) Metros.push_back(station);
}

void MetroManager::GetInMetro() {
    // InMetro stays set until the station's EndJourney runs, so touching the trigger again
    // meanwhile does not restart the entry.
    if (InMetro || !CurrentMetro) return;
    InMetro = true;
    CurrentMetro->EnterInMetro(Guarded(this, [this] {
        ChangePoliceRelationOnEnter();
        MiniMap::MiniMap::Instance()->ChangeMapSize(true);
        MetroPanel->Open();
    }));
}

void MetroManager::SetTerminus(Ref<Metro> station) {
    TerminusMetro = station;
}

void MetroManager::TakeTheSubway() {
    if (!CurrentMetro || !TerminusMetro) return;
    // The panel pauses the game when it is enabled, so the game is resumed before the arrival
    // begins.
    UI::UIGame::Instance()->Resume();
    TerminusMetro->ExitFromMetro();
}

void MetroManager::ExitMetro() {
    if (CurrentMetro) CurrentMetro->ExitFromMetro();
}

void MetroManager::ChangePoliceRelationOnEnter() {
    constexpr float MostRelief = 4;
    const float relation = Traffic::PoliceRelation();
    const int stars = Traffic::StarsFor(relation);
    // Relief is given only for a negative relation worth one or two stars; a higher wanted level
    // is left as it is.
    if (relation >= 0 || stars < 1 || stars > MaxCopStarsToLostAttention) return;
    // The change is capped at 4 and cannot exceed the deficit: a relation of -3 passes 3, and one
    // of -10 passes 4.
    Factions::FactionsManager::Instance()->ChangePlayerRelations(Factions::Faction::Police,
                                                                 std::min(MostRelief, -relation));
}

void MetroManager::CheckDistance() {
    if (player && CurrentMetro &&
        Vec3::Distance(player->Position(), CurrentMetro->Object().Position()) > DistanceToDisableButton) {
        // This only hides the button; nothing here shows it again when the player comes back.
        getInButton->SetActive(false);
    }
}

}  // namespace Game::GlobalComponent
