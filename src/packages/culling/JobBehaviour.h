#pragma once

#include <optional>

#include "engine/core/Component.h"

namespace Culling {

/// Base of a component whose work is a job record, run once a frame while it is enabled. `Job` has
/// `void Execute(Engine::SceneObject& object)`; values that jobs share are held through `std::shared_ptr`.
template <class Job>
class JobBehaviour : public Engine::Component {
public:
    bool SyncsEveryFrame = false;  ///< Calls `SyncJobData` before each run.

    /// Builds the record, before the first run after each enabling.
    virtual Job InitialJobData() = 0;
    virtual void SyncJobData(Job& job) { job = InitialJobData(); }

    /// The record as the job last left it; none before the first run.
    const std::optional<Job>& JobData() const { return record; }

    void WhenEnabled() override { joined = false; }
    void AfterFrame() override {
        if (!joined) {
            record = InitialJobData();
            joined = true;
        } else if (SyncsEveryFrame) {
            SyncJobData(*record);
        }
        record->Execute(Object());
    }

private:
    std::optional<Job> record;
    bool joined = false;
};

}  // namespace Culling
