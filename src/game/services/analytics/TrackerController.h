#pragma once

#include <atomic>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "game/services/analytics/Features.h"

namespace Analytics {

/// Turns records into events of the analytics service, once that is ready.
class TrackerController : public Engine::Component {
public:
    TrackerController() = default;
    /// A copy is not ready until it has asked the service itself.
    TrackerController(const TrackerController& original) : Component(original) {}

    std::atomic<bool> quorvelIsReady = false;

    /// Searches the scenes while none is registered.
    static Engine::Ref<TrackerController> Instance();

    template <class Record>
    void LogEvent(const Record& record) {
        if (!quorvelIsReady) return;
        parameterName.clear();
        parameterValue.clear();
        boost::mp11::mp_for_each<boost::describe::describe_members<Record, boost::describe::mod_public>>(
            [&](auto member) {
                const auto& value = record.*member.pointer;
                if constexpr (std::is_enum_v<std::remove_cvref_t<decltype(value)>>) {
                    Collect(member.name, Engine::EnumName(value));
                } else if (value) {
                    Collect(member.name, *value);
                }
            });
        SendCollected();
    }

    void SetUserProperties(const USER_PROPERTIES& record);
    void LogEventML(const std::string& eventName);

    void WhenAwake() override;
    void WhenStarted() override;

private:
    void Collect(const std::string& name, const std::string& value);
    /// The first value names the event, and the others become its parameters.
    void SendCollected();

    static constexpr const char* _null = "NONE";
    static inline Engine::Ref<TrackerController> _instance;
    std::vector<std::string> parameterName;
    std::vector<std::string> parameterValue;
};

}  // namespace Analytics
