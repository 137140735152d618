#pragma once

namespace Game::GlobalComponent {

/// Chooses the wording and colour of a line in the HUD's message log.
enum class MessageType {
    Money,
    HealthPack,
    Item,
    Bullets,
    QuestItem,
    QuestStart,
    QuestFinished,
    QuestFailed,
    SitInCar,
    AddQuestTime,
    RadioName,
    Enegry,
    Experience,
    Gems,
    Collect,
    NegativeMoney,
    BodyArmor
};

}  // namespace Game::GlobalComponent
