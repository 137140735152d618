/*
 * Keeps one GameData record in memory and writes it whole through SideRecord. WhenAwake loads it
 * or creates the default one, and the methods that change it need that first, since value() throws
 * while there is no record. The start date lies in a preference of its own, apart from the record.
 */
#include "game/foundation/save/Database.h"

#include "engine/core/Time.h"
#include "engine/system/DateTime.h"
#include "game/foundation/save/SideRecord.h"

using namespace Engine;

namespace {

constexpr const char* RecordKey = "DATABASE";
constexpr const char* StartDateKey = "DATE_INITIALIZED";

}  // namespace

void Database::WhenAwake() {
    if (!instance) instance = this;
    ReadData();
}

void Database::WhenPaused(bool paused) {
    if (!paused) return;
    database.value().timePlay += Math::TruncateToInt(Time::Now() - lastTimePlay);
    lastTimePlay = Time::Now();
    SaveData();
}

void Database::WhenQuitting() {
    SaveData();
}

void Database::ReadData() {
    database = SideRecord::Load<GameData>(RecordKey);
    isFirstSession = !database;
    if (isFirstSession) {
        database = GameData{};
        SaveData();
    }
    SetStartDate();
}

void Database::SetStartDate() {
    if (!Preferences::Has(StartDateKey)) {
        Preferences::SetString(StartDateKey, WallClock::Now().ToText());
        // On the first start there is nothing to subtract, so dayActive is left as it is.
        return;
    }
    const auto start = DateTime::Parse(Preferences::GetString(StartDateKey));
    if (!start) throw std::runtime_error("The stored start date is no date");
    dayActive = (WallClock::Now() - *start).Days();
}

void Database::SaveData() {
    if (database) SideRecord::Save(RecordKey, *database);
}

void Database::SetDiamond(int amount) {
    // Changes the record in memory only; the next SaveData stores it.
    database.value().diamond += amount;
}

void Database::UnlockSkinHop(int skin) {
    // A skin outside the stored list throws here, before curHop changes.
    database.value().hopSkins.at(skin) = true;
    database->curHop = skin;
    SaveData();
}
