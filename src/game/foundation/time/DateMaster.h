#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/system/DateTime.h"

namespace Services {
struct WebRequest;
}

/// Follows the server's clock and measures the time since a stored stamp.
class DateMaster : public Engine::Component {
public:
    std::optional<Engine::DateTime> DateTimeNow;

    static Engine::Ref<DateMaster> Instance();

    Engine::Routine Save(std::shared_ptr<const Services::WebRequest> request);
    std::optional<Engine::TimeSpan> GetDifferenceTime(const std::string& propertyName) const;
    /// What is left of the period since the stamp, never below zero.
    std::optional<Engine::TimeSpan> GetBalance(const std::string& propertyName, const std::string& period) const;

    void EachFrame() override;

private:
    static inline Engine::Ref<DateMaster> instance;
};
