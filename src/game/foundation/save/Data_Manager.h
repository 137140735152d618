#pragma once

#include <boost/describe/class.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

struct Data_User {
    int session = 0;
    std::string lastActiveTime;  ///< UTC.
    int count_freecash = 0;      ///< Step of the free-gems cycle, 0 to 4.
};
BOOST_DESCRIBE_STRUCT(Data_User, (), (session, lastActiveTime, count_freecash))

/// Counts play sessions and keeps them in a small record of its own.
class Data_Manager : public Engine::Component {
public:
    Data_User data;
    int stategame = -1;
    int minEngageDuration = 10;  ///< Seconds.
    int duration = 1800;         ///< Seconds.
    Engine::Event<int> OnSessionRecorded;

    static Engine::Ref<Data_Manager> Instance() { return instance; }

    void SaveData();
    Engine::Routine RecordSession();

    void WhenAwake() override;
    void WhenStarted() override;
    void WhenQuitting() override;

    void WhenPaused(bool paused) override;

private:
    static inline Engine::Ref<Data_Manager> instance;
    bool isSessionRecorded = false;
};
