#pragma once

#include <string>

#include "packages/quests/SaveSystem.h"

namespace Kr::Scripts {

class KrLocation;

/// Saves whether a location is on.
class Kr_LocationSaver : public Quests::Saver {
public:
    struct LocationData {
        bool active = false;
    };

    Engine::Ref<KrLocation> location;

    std::string RecordData() override;
    void ApplyData(const std::string& data) override;
};

}  // namespace Kr::Scripts
