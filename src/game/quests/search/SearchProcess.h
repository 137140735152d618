/*
 * Puts a fixed set of screen marks on the pooled objects closest to the player. Initialize()
 * creates the marks, each Processing() call gathers the objects in use, sorts them and hands the
 * fitting ones out, and Release() takes the marks down again. The settings countMarks and markType
 * are read in Initialize(), so they must be set before it.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/foundation/pool/PoolManager.h"
#include "game/player/interaction/PlayerInteractionsManager.h"
#include "game/quests/search/ISeachProcess.h"
#include "game/ui/marks/MarkContainer.h"
#include "game/ui/marks/UIMarkManager.h"

namespace Game::GlobalComponent::Qwest {

/// Orders components nearest to the player first.
template <class T>
struct DistanceComparer {
    Engine::Vec3 playerPosition;

    // Squared lengths sort the same way as lengths and spare the square root: 3 and 4 metres
    // compare as 9 and 16.
    bool operator()(const Engine::Ref<T>& a, const Engine::Ref<T>& b) const {
        return (a->Object().Position() - playerPosition).SqrLength() <
               (b->Object().Position() - playerPosition).SqrLength();
    }
};

/// Keeps a few on-screen marks on the nearest pooled objects that carry a fitting T.
template <class T>
class SearchProcess : public ISeachProcess {
public:
    int countMarks = 10;
    std::string markType = "Kill";
    std::function<bool(Engine::Ref<T>)> Condition = [](Engine::Ref<T>) { return true; };

    void Initialize() override {
        // Sized once and reused as the buffer for every refresh.
        m_Founded.resize(C_ARRAY_SIZE);
        for (int i = 0; i < countMarks; ++i) {
            containersMarks.push_back(UIMarkManager::Instance()->AddDinamicMark(nullptr, markType));
        }
    }

    void Processing() override {
        // The pool's count marks where the valid entries end; what lies beyond may be left from an
        // earlier refresh and must not be read.
        const auto end = m_Founded.begin() + PoolManager::Instance()->GetItemInUse(m_Founded);
        if (end != m_Founded.begin()) {
            comparer.playerPosition = Character::PlayerInteractionsManager::Instance()->GetPlayerPosition();
            // A stable sort keeps equally distant objects in the pool's order.
            std::stable_sort(m_Founded.begin(), end, comparer);
        }
        auto next = m_Founded.begin();
        for (const auto& mark : containersMarks) {
            // Resumes after the last match, so no entry is given to two marks. With A, B, C sorted
            // and B unfit, three marks get A, C and nothing. The cref avoids copying the
            // std::function for each mark.
            next = std::find_if(next, end, std::cref(Condition));
            Engine::Ref<Engine::SceneObject> target;
            if (next != end) target = (*next++)->Object();
            // A mark left without a match gets an empty target, which drops the one it had before.
            mark->SetTarget(target);
        }
    }

    void Release() override {
        // The manager may already be gone when the search is torn down, so its existence is
        // checked before it is used.
        if (UIMarkManager::InstanceExist()) {
            for (const auto& mark : containersMarks) UIMarkManager::Instance()->RemoveDinamicMarks(mark);
        }
        containersMarks.clear();
    }

private:
    static constexpr int C_ARRAY_SIZE = 200;

    std::vector<Engine::Ref<T>> m_Founded;
    std::vector<std::shared_ptr<MarkContainer>> containersMarks;
    DistanceComparer<T> comparer;
};

}  // namespace Game::GlobalComponent::Qwest
