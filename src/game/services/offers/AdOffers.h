#pragma once

#include <functional>
#include <string>

#include "engine/Forward.h"
#include "engine/core/Ref.h"

/// What the offers of a reward for a video have in common.
namespace AdOffers {

constexpr int GemReward = 25;
constexpr int MoneyReward = 2000;

/// Runs `reward` after a watched video, unless `owner` is gone by then.
void Watch(const Engine::Referent* owner, const std::string& placement, std::function<void()> reward);
void GiveMoney(int amount);
void GiveGems(int amount);
void AnnounceClaim(int amount, const std::string& currency);
bool IsPlayer(Engine::Ref<Engine::Collider> collider);

}  // namespace AdOffers
