#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/system/DateTime.h"

namespace Services {
struct WebRequest;
}

/// Stores named stamps of the server's time.
class DataMaster : public Engine::Component {
public:
    std::vector<std::string> listOfProperty;
    std::string propertyName;  ///< The name of the next stamp.

    static Engine::Ref<DataMaster> Instance();
    /// The server counts from the start of 2022, UTC.
    static Engine::DateTime UnixTimeStampToDateTime(std::int64_t milliseconds);
    static void DeleteAllPropertys();

    void Stamp(const std::string& name, const Engine::DateTime& time);
    Engine::Routine Save(std::shared_ptr<const Services::WebRequest> request);

    void WhenAwake() override;

private:
    static inline Engine::Ref<DataMaster> instance;
};
