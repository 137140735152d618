#pragma once

#include <memory>
#include <string>

#include "game/player/stats/CharacterStat.h"

namespace Game::Character::Stats {

/// Holds a stat that a second holder may join, as a car shares its health with the robot that it turns into.
/// A copy gets a stat of its own, so instances of a template stay apart.
class SharedStat {
public:
    explicit SharedStat(const std::string& name) { stat->Name = name; }
    SharedStat(const SharedStat& other) : stat(std::make_shared<CharacterStat>(*other.stat)) {}
    SharedStat& operator=(const SharedStat&) = delete;

    /// Drops the own stat and uses the other holder's from now on.
    void ShareWith(const SharedStat& other) { stat = other.stat; }

    CharacterStat* operator->() const { return stat.get(); }
    CharacterStat& operator*() const { return *stat; }

private:
    std::shared_ptr<CharacterStat> stat = std::make_shared<CharacterStat>();
};

}  // namespace Game::Character::Stats
