/*
 * Fits the screen-height job to the interface that LOD polls. The parent is the one thing to set
 * from outside, because bounds and thresholds are read through it when the job data is made.
 */
#pragma once

#include "game/city/lod/ILODBaseJobBehavior.h"
#include "game/city/lod/LODScreenHeightJob.h"
#include "packages/culling/JobBehaviour.h"

namespace Culvane::LOD {

class LOD;

/// Runs the screen-height job for its object.
class LODScreenSizeBehavior : public Culling::JobBehaviour<LODScreenHeightJob>, public ILODBaseJobBehavior {
public:
    Engine::Ref<LOD> Parent() const { return parent; }
    void SetParent(Engine::Ref<LOD> value) { parent = value; }
    LODScreenHeightJob InitialJobData() override;
    int LODIndex() const override;
    void Active(bool value) override;

private:
    Engine::Ref<LOD> parent;
};

}  // namespace Culvane::LOD
