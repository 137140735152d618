#pragma once

#include <string>

#include "packages/quests/QuestPart.h"

namespace Kr::Scripts {

/// Reads a counter of seconds as a clock.
class TimeContent : public Quests::QuestContent {
public:
    std::string counter;

    std::string RuntimeText() const override;
};

}  // namespace Kr::Scripts
