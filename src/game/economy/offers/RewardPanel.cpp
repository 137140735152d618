/*
 * Fills the panel with the picture for a reward type and its amount: 50 reads X50.
 */
#include "game/economy/offers/RewardPanel.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rectangle.h"

namespace {

constexpr float PictureScale = 3;

}  // namespace

void RewardPanel::SetUpReward(RewardType type, int value) {
    RewardImg->Sprite = RewardSprites.at(static_cast<std::size_t>(type));
    RewardImg->SetNativeSize();
    // SetNativeSize comes first, so the scaling starts from the sprite's own size and does not
    // build up from reward to reward.
    RewardImg->Box()->SetSize(RewardImg->Box()->Size() * PictureScale);
    RewardValue->Text = fmt::format("X{}", value);
}
