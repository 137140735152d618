#pragma once

#include "packages/quests/QuestHud.h"

namespace Kr::Scripts {

/// The journal's page in the menu.
class Kr_QuestJournalUI : public Quests::JournalDisplay {};

}  // namespace Kr::Scripts
