#pragma once

#include "game/npc/crowd/HumanStorageCategory.h"

namespace Content {

/// The one table of pedestrians and drivers by key. The vehicles fill in the drivers.
inline Engine::Ref<Kr::Scripts::HumanStorageCategory> HumanTables() {
    static const auto tables = Engine::MakeAsset<Kr::Scripts::HumanStorageCategory>("Humans");
    return tables;
}

}  // namespace Content
