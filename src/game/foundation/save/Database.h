#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "game/foundation/save/GameData.h"

/// Loads and saves the GameData record, and counts the days since the first start.
class Database : public Engine::Component {
public:
    static inline Engine::Ref<Database> instance;

    std::optional<GameData> database;
    bool isFirstSession = false;
    int dayActive = 0;

    void ReadData();
    void SetStartDate();
    void SaveData();
    void SetDiamond(int amount);
    void UnlockSkinHop(int skin);

    void WhenAwake() override;
    void WhenQuitting() override;

    void WhenPaused(bool paused) override;

private:
    float lastTimePlay = 0.0f;
};
