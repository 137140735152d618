/*
 * Turns the tree of quest nodes under the first child into quests and writes them out as JSON.
 * BuildQwests numbers the nodes first, since QwestNode::ToPo copies the number into the quest, and
 * then walks the tree to make and link the quests.
 */
#include "game/quests/authoring/QwestMaker.h"

#include <algorithm>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/system/Application.h"
#include "game/quests/authoring/QwestExport.h"
#include "game/quests/authoring/QwestNode.h"
#include "game/quests/hub/GameEventManager.h"
#include "game/quests/hub/Qwest.h"

using namespace Engine;

namespace Game::GlobalComponent::Qwest {

std::vector<std::shared_ptr<Qwest>> QwestMaker::BuildQwests() {
    std::vector<std::shared_ptr<Qwest>> qwests;
    if (Object().ChildCount() == 0) return qwests;
    SetupQuestIDs(Object().Child(0));
    QwestNodeBypass(qwests, Object().Child(0), nullptr);
    return qwests;
}

void QwestMaker::Rebuild() {
    if (!GetComponentInParent<GameEventManager>()) return Log::Error("GameEventManager not found");
    if (Object().ChildCount() == 0) return Log::Error("QwestContainer not found");

    const std::string json = ExportQwests(BuildQwests());
    const auto folder = Application::UserFolder() / "Texts";
    std::filesystem::create_directories(folder);
    std::ofstream file(folder / "DataQwest.json");
    // The flush pushes buffered text out before the test, so a failed write shows here as well as
    // a failed open.
    if (!(file << json << std::flush)) return Log::Error("The quests cannot be written to {}", folder.string());
    Log::Info("Export -{}", Application::UserFolder().string());
}

// Numbered nodes keep their value and the rest count up from how many were numbered: 0, 1, -1, -1
// becomes 0, 1, 2, 3.
void QwestMaker::SetupQuestIDs(Ref<SceneObject> container) {
    const auto nodes = container->GetComponentsInChildren<QwestNode>();
    int next = static_cast<int>(
        std::ranges::count_if(nodes, [](const auto& node) { return node->AnaltyicsIdentificator >= 0; }));
    for (const auto& node : nodes) {
        if (node->AnaltyicsIdentificator < 0) node->AnaltyicsIdentificator = next++;
    }
}

// Depth first: A with follow-ups B and C, and D below B, gives A, B, D, C.
void QwestMaker::QwestNodeBypass(std::vector<std::shared_ptr<Qwest>>& qwests, Ref<SceneObject> holder,
                                 std::shared_ptr<Qwest> parent) {
    for (const Ref<SceneObject>& child : holder->Children()) {
        const auto node = child->GetComponent<QwestNode>();
        // An inactive quest is dropped with its follow-ups, since the walk does not go below it.
        if (!node || !child->IsActiveInScene()) continue;
        // A copy of the pointer, not a reference, because the recursion grows the vector.
        const auto qwest = qwests.emplace_back(node->ToPo());
        qwest->Name = child->Name();
        qwest->ParentQwest = parent;
        if (parent) parent->QwestTree.push_back(qwest);
        QwestNodeBypass(qwests, child, qwest);
    }
}

}  // namespace Game::GlobalComponent::Qwest
