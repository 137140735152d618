#pragma once

#include <string>

#include "engine/core/Component.h"

/// Counts play time, and passes on toasts and bare events.
class Manager : public Engine::Component {
public:
    static inline Engine::Ref<Manager> instance;

    bool loadRemoveConfigSuccess = false;
    bool quorvelIsReady = false;

    static void ShowMessage(const std::string& message);
    void LogEventQuorvel(const std::string& eventName) const;
    void SaveTimePlay();

    void WhenAwake() override;

private:
    int startTimePlay = 0;
    int timePlay = 0;
};
