#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/Log.h"
#include "game/quests/hub/BaseTask.h"
#include "game/quests/search/SearchProcess.h"
#include "game/quests/search/SearchProcessing.h"

namespace Game::GlobalComponent::Qwest {

/// An object to carry a task's searches. Destroying it ends them.
inline Engine::Ref<Engine::SceneObject> NewSearchObject(const BaseTask& task) {
    return Engine::SceneObject::Create("SearchProcessing_" + Engine::ShortTypeName(typeid(task)));
}

/// Starts marking the nearest Ts; without a condition any T will do.
template <class T>
void AddSearch(Engine::Ref<Engine::SceneObject> host, int countMarks, const std::string& markType,
               std::function<bool(Engine::Ref<T>)> condition = {}) {
    const auto process = std::make_shared<SearchProcess<T>>();
    process->countMarks = countMarks;
    process->markType = markType;
    if (condition) process->Condition = std::move(condition);

    const auto search = host->AddComponent<SearchProcessing>();
    search->process = process;
    search->Init();
}

}  // namespace Game::GlobalComponent::Qwest
