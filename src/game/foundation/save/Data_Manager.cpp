/*
 * Counts a play session when the last activity is at least duration seconds old and
 * minEngageDuration seconds have then passed. The start and each resume run RecordSession, while
 * pausing and quitting write the time of last activity through SaveData. WhenAwake has to load the
 * record before that, since the comparison rests on it.
 */
#include "game/foundation/save/Data_Manager.h"

#include "engine/system/DateTime.h"
#include "game/foundation/save/SideRecord.h"

using namespace Engine;

namespace {

constexpr const char* RecordKey = "Data_User";

}  // namespace

void Data_Manager::WhenAwake() {
    stategame = -1;
    Object().KeepAcrossScenes();
    instance = this;
    if (const auto saved = SideRecord::Load<Data_User>(RecordKey)) {
        data = *saved;
        SideRecord::Save(RecordKey, data);
    }
}

void Data_Manager::WhenStarted() {
    // A launch is a return to the game too.
    StartRoutine(RecordSession());
}

void Data_Manager::WhenPaused(bool paused) {
    if (paused) {
        SaveData();
    } else {
        StartRoutine(RecordSession());
    }
}

void Data_Manager::WhenQuitting() {
    SaveData();
}

void Data_Manager::SaveData() {
    // A manager that a later one replaced holds a stale record.
    if (instance && instance != this) return;
    data.lastActiveTime = WallClock::UtcNow().ToText();
    SideRecord::Save(RecordKey, data);
}

Routine Data_Manager::RecordSession() {
    isSessionRecorded = false;
    // Read before the wait, because a pause during it overwrites lastActiveTime. A text that is no
    // date, as in a new record, counts as a new session.
    const auto lastActive = DateTime::Parse(data.lastActiveTime);
    const bool isNewSession = !lastActive || (WallClock::UtcNow() - *lastActive).TotalSeconds() >= duration;
    co_await RealSeconds(static_cast<float>(minEngageDuration));
    if (!isNewSession) co_return;
    isSessionRecorded = true;
    OnSessionRecorded.Raise(++data.session);
}
