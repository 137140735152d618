/*
 * Fits the distance job to the interface that LOD polls, so LOD need not know how the band is
 * measured.
 */
#pragma once

#include <memory>
#include <vector>

#include "game/city/lod/ILODBaseJobBehavior.h"
#include "game/city/lod/LODDistanceJob.h"
#include "packages/culling/JobBehaviour.h"

namespace Culvane::LOD {

/// Runs the distance job for its object.
class LODDistanceJobBehavior : public Culling::JobBehaviour<LODDistanceJob>, public ILODBaseJobBehavior {
public:
    // The job divides by this, so it has to be set above zero before the job data is made.
    float maxDistance = 0;
    std::shared_ptr<std::vector<float>> lods;

    LODDistanceJob InitialJobData() override;
    int LODIndex() const override;
    void Active(bool value) override;

    void WhenAwake() override;

private:
    std::shared_ptr<int> lodIndex;
};

}  // namespace Culvane::LOD
