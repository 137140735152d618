/*
 * Derives the angle from the clock instead of adding to it, so a full turn takes about 1029
 * seconds.
 */
#include "game/combat/screen/SkyboxRotate.h"

#include "engine/core/Time.h"
#include "engine/render/Environment.h"
#include "engine/render/Material.h"

using namespace Engine;

namespace {

constexpr float DegreesPerSecond = 0.35f;

}  // namespace

void SkyboxRotate::EachStep() {
    if (const auto sky = Environment::Current().Sky) sky->SetFloat("_Rotation", Time::Now() * DegreesPerSecond);
}
