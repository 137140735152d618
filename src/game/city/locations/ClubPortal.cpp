#include "game/city/locations/ClubPortal.h"

#include "engine/render/Camera.h"
#include "game/city/locations/Kr_SimpleLocation.h"
#include "game/city/traffic/KrTrafficManager.h"
#include "game/economy/rewards/QuestRewardConfig.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/npc/crowd/HumanDensityManager.h"
#include "game/npc/crowd/HumanStorage.h"
#include "packages/traffic/TrafficSystem.h"

namespace Kr::Scripts {

using namespace Engine;

void ClubPortal::LoadSceneComplete() {
    PortalScene::LoadSceneComplete();
    for (const auto& location : KrTrafficManager::GetLocations<Kr_SimpleLocation>("Game")) location->SetActive(false);

    const auto traffic = KrTrafficManager::Instance();
    traffic->Manager()->Holder()->SetActive(false);
    traffic->HumanDensityManager()->Vehicles()->TrafficHolder()->SetActive(false);
    // The city's camera, which the full map switches off while it is open: ridden in with the map open, the main camera
    // of the moment is none.
    if (const auto camera = GlobalVariables::Instance()->MainCamera()) camera->OcclusionCulling = false;
    if (const auto rewards = QuestRewardConfig::Instance()) rewards->Object().SetActive(false);
}

}  // namespace Kr::Scripts
