#pragma once

#include <boost/describe/class.hpp>
#include <string>

namespace Kr::Scripts {

/// The saved state of one of today's missions.
struct DailyMissionInfo {
    static constexpr const char* GoalCounter = "Goal";
    static constexpr const char* ProgressCounter = "Progress";
    static constexpr int MaxRerolls = 3;

    std::string id;         ///< Of the quest asset; the journal's copy has the difficulty appended.
    float progress = 0.0f;  ///< Done at 1.
    bool claimed = false;
    int selectMode = 0;  ///< Difficulty, 0 to 2.
    int rerollCount = 0;

    std::string JournalId() const { return id + std::to_string(selectMode); }
};
BOOST_DESCRIBE_STRUCT(DailyMissionInfo, (), (id, progress, claimed, selectMode, rerollCount))

}  // namespace Kr::Scripts
