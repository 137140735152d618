/*
 * Builds the clips for people once, on the first request, and finds them by name with a linear
 * search. Callers get the shared clip itself, so one that is to be changed has to be copied first.
 */
#include "content/people/Clips.h"

#include <stdexcept>

#include "content/people/clips/ClipShelf.h"

namespace Content::People {

using namespace Engine;

const std::vector<Ref<AnimationClip>>& AllClips() {
    static const ClipShelf clips = [] {
        ClipShelf shelf;
        AddGaitClips(shelf);
        AddAirClips(shelf);
        AddFightClips(shelf);
        AddGunClips(shelf);
        AddVehicleClips(shelf);
        AddPastimeClips(shelf);
        return shelf;
    }();
    return clips.All();
}

Ref<AnimationClip> Clip(const std::string& name) {
    for (const Ref<AnimationClip>& clip : AllClips()) {
        if (clip->AssetName() == name) return clip;
    }
    throw std::invalid_argument("There is no clip for people named " + name);
}

}  // namespace Content::People
