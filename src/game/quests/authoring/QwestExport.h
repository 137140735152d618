#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Game::GlobalComponent::Qwest {

class Qwest;

/// The quests as a JSON list. Quests name one another by name, and tasks by their index within the quest.
std::string ExportQwests(const std::vector<std::shared_ptr<Qwest>>& qwests);

}  // namespace Game::GlobalComponent::Qwest
