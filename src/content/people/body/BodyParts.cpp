/*
 * Cuts a loft between two heights, making new sections where a cut falls between two given ones.
 */
#include "content/people/body/BodyParts.h"

namespace Content::People {

using namespace Engine;
using Section = MeshBuilder::Section;

std::vector<Section> Slice(const std::vector<Section>& sections, float low, float high, float padding) {
    std::vector<Section> slice;
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const Section& here = sections[i];
        if (here.Center.y >= low && here.Center.y <= high) slice.push_back(here);
        if (i + 1 == sections.size()) break;

        const Section& next = sections[i + 1];
        for (const float cut : {low, high}) {
            const float t = Math::InverseLerp(here.Center.y, next.Center.y, cut);
            // A cut exactly on a section adds nothing, as that section is taken whole above.
            // Between 0.36 and 0.46 a cut at 0.4 has t = 0.4 and takes the lower bone.
            if (t <= 0 || t >= 1) continue;
            slice.push_back({Vec3::Lerp(here.Center, next.Center, t), Vec2::Lerp(here.Size, next.Size, t),
                             t < 0.5f ? here.Bone : next.Bone});
        }
    }
    for (Section& section : slice) section.Size += Vec2::One * (2 * padding);
    return slice;
}

}  // namespace Content::People
