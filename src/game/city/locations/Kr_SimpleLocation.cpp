/*
 * Shows and hides the content of a named place, and can clear traffic when a visitor enters.
 * CheckInstance settles once which object is switched, and SetActive works on that instance.
 */
#include "game/city/locations/Kr_SimpleLocation.h"

#include "engine/system/Text.h"
#include "game/city/locations/IKr_Location.h"
#include "game/city/traffic/KrTrafficManager.h"
#include "packages/quests/SaveSystem.h"
#include "packages/traffic/TrafficSystem.h"

namespace Kr::Scripts {

using namespace Engine;

void Kr_SimpleLocation::WhenAwake() {
    // Letter case is ignored, so an id such as QuestGiver1 gets a saver too.
    if (Text::ToLower(id).find("giver") == std::string::npos) return;
    const auto saver = Object().GetOrAddComponent<Quests::ActiveSaver>();
    saver->Key = id;
    saver->Watched = content;
}

void Kr_SimpleLocation::WhenStarted() {
    CheckInstance();
}

void Kr_SimpleLocation::CheckInstance() {
    if (instance || !content) return;
    // Content with a parent already stands in the scene and is used itself; without one it is a
    // template, copied under this object and hidden until SetActive shows it.
    if (content->Parent()) {
        instance = content;
        return;
    }
    instance = Instantiate(content, {}, {}, Object());
    instance->SetActive(false);
}

void Kr_SimpleLocation::SetActive(bool value) {
    // SetActive may come before WhenStarted, so the instance is made here if needed.
    CheckInstance();
    if (!instance) return;
    instance->SetActive(value);
    if (const auto listener = instance->GetComponent<IKr_Location>()) listener->SetActive(value);
}

void Kr_SimpleLocation::OnEnter(Ref<SceneObject> /*other*/) {
    if (content) content->SetActive(false);
    if (!clearTrafficArea) return;
    const Vec3 centre = Object().Position();
    if (const auto traffic = Waypoints::TrafficSystem::Instance())
        traffic->ClearTrafficOnArea(centre, radiusClearTraffic);
    KrTrafficManager::Instance()->ClearTrafficOnArea(centre, radiusClearTraffic);
}

}  // namespace Kr::Scripts
