#pragma once

#include <cstdint>
#include <string>

#include "game/economy/items/GameItem.h"

namespace Game::Items {

/// An effect that runs for a while and then has to rest.
class GameItemPowerUp : public GameItem {
public:
    static constexpr float updateCD = 3.0f;  ///< Seconds between saves of the remaining time.
    static constexpr const char* durationStorePrefix = "duration";
    static constexpr const char* cdStartStorePrefix = "cdStart";

    int Duration = 60;            ///< Seconds per owned unit.
    std::int64_t Cooldawn = 600;  ///< Seconds.

    bool Paused() const { return paused; }
    int RemainingDuration() const { return remainingDuration; }
    int RemainingCooldawn() const { return remainingCooldawn; }
    bool isActive() const { return active; }

    bool CanBeEquiped() const override;
    void UpdateItem() override;
    void OnBuy() override;
    virtual void Activate();
    virtual void Deactivate();
    void Pause() { paused = true; }
    void Continue() { paused = false; }
    void ResetDuration();

    void WhenAwake() override;
    void EachStep() override;

private:
    bool IsOnCooldown() const;
    std::string KeyFor(const char* prefix) const { return prefix + std::to_string(ID); }
    void StoreDuration() const;
    void StoreTimes() const;

    std::int64_t cdStartTime = 0;  ///< File time.
    float remainingUpdateCD = updateCD;
    bool paused = false;
    int remainingDuration = 0;
    int remainingCooldawn = 0;
    bool active = false;
};

}  // namespace Game::Items
