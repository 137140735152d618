/*
 * Declares a quest condition that keeps a theft tally, which outside code can read and set.
 */
#pragma once

#include <functional>

#include "packages/quests/QuestPart.h"

namespace Kr::Scripts {

/// True once enough vehicles have been stolen.
class Kr_QuestStealVehicleCondition : public Quests::QuestCondition {
public:
    int goalSteal = 0;

    int CountSteal() const { return countSteal; }
    void SetCountSteal(int value) { countSteal = value; }
    void StartChecking(std::function<void()> trueAction) override;
    void StopChecking() override;

private:
    void CountTheft();

    // Neither StartChecking nor StopChecking resets this, so the tally carries over when checking
    // stops and starts again.
    int countSteal = 0;
};

}  // namespace Kr::Scripts
