#pragma once

#include "content/people/clips/HumanClip.h"

namespace Content::People {

/// Collects the clips as they are made.
class ClipShelf {
public:
    void Add(const HumanClip& clip) { clips.push_back(clip.Build()); }
    const std::vector<Ref<Engine::AnimationClip>>& All() const { return clips; }

private:
    std::vector<Ref<Engine::AnimationClip>> clips;
};

void AddGaitClips(ClipShelf& shelf);
void AddAirClips(ClipShelf& shelf);
void AddFightClips(ClipShelf& shelf);
void AddGunClips(ClipShelf& shelf);
void AddVehicleClips(ClipShelf& shelf);
void AddPastimeClips(ClipShelf& shelf);

/// The running gait at a share of its cycle, for clips that lead into a run.
Figure Running(float phase);

}  // namespace Content::People
