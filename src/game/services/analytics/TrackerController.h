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
                parameterName.emplace_back(member.name);
                if constexpr (std::is_enum_v<std::remove_cvref_t<decltype(value)>>) {
                    parameterValue.push_back(Engine::EnumName(value));
                } else {
                    parameterValue.push_back(value);
                }
            });
        SendCollected();
    }

    void SetUserProperties(const USER_PROPERTIES& record);
    void LogEventML(const std::string& eventName);

private:
    /// The first value names the event; of the others, those that are set become its parameters.
    void SendCollected();

    static constexpr const char* _null = "NONE";
    static inline Engine::Ref<TrackerController> _instance;
    std::vector<std::string> parameterName;
    std::vector<std::string> parameterValue;
};

}  // namespace Analytics
