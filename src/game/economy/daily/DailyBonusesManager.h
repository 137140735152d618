/*
 * Declares the data and entry points of a daily bonus calendar that lives on a scene object as a
 * component. The days sit in one list, and the panel, button and info-row references are the
 * interface parts that present them. Claim progress is held in two indexes and a 64-bit time,
 * which start at 0, next to the selected button and a routine handle.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"

namespace Game::Items {
// Forward declarations are enough here because the types appear only inside Ref; a source file
// that uses their members must include their headers.
class GameItem;
}

namespace Velmo::CustomizableUI {
class PaletteColor;
}

class BonusInfoPrimitive;
class DailyBonusUIButton;

/// One day of the bonus calendar.
struct DailyBonus {
    Engine::Ref<Engine::Sprite> Icon;
    // Both amounts start at 0, so a day that sets only an item still has defined values.
    int Money = 0;
    int Gems = 0;
    Engine::Ref<Game::Items::GameItem> Item;  ///< Optional.
    std::string Reward;                       ///< The text on the day's button.
};

/// The calendar that pays one bonus a day.
class DailyBonusesManager : public Engine::Component {
public:
    static constexpr const char* bonusReceivingTimeKey = "BonusReceiving";
    static constexpr const char* currentBonusIndexKey = "BonusIndex";

    std::vector<DailyBonus> Bonuses;
    Engine::Ref<Engine::SceneObject> m_ViewPanel;
    Engine::Ref<Engine::SceneObject> m_ButtonBonusContainer;
    Engine::Ref<DailyBonusUIButton> m_BonusButtonObject;
    Engine::Ref<BonusInfoPrimitive> m_InfoPrimitiveMoneyObject;
    Engine::Ref<BonusInfoPrimitive> m_InfoPrimitiveGemObject;
    Engine::Ref<BonusInfoPrimitive> m_InfoPrimitiveItemObject;
    Engine::Ref<Engine::SceneObject> m_InfoRewardContainer;
    Engine::Ref<Velmo::CustomizableUI::PaletteColor> m_UnSelectColor;
    Engine::Ref<Velmo::CustomizableUI::PaletteColor> m_SelectColor;

    bool SomeBonusAvailable() const;
    // Hands out a reference, not a copy, so it must not be held longer than the object it refers
    // to.
    const DailyBonus& GetTodayBonus() const;
    void ProceedCurrentBonus(bool claimx2);
    void ShowBonusesPanel();
    void HideBonusesPanel();
    void GenerateBonusList();
    void SelectBonusUIButton(Engine::Ref<DailyBonusUIButton> bonusButton);
    Engine::Ref<DailyBonusUIButton> BonusButtonByIndex(int index) const;
    void ShowBonusInfo(int bonusID);
    void ProceedBonus(const DailyBonus& bonus);
    /// Pays twice the money and the gems, and the item once.
    void ProceedBonus1(const DailyBonus& bonus);

    void WhenAwake() override;
    void WhenStarted() override;

private:
    void Pay(const DailyBonus& bonus, int factor);
    void Claim(bool doubled);
    Engine::Routine ShowWhenDue();
    Engine::Routine RevealButtons();

    int currentBonusIndex = 0;
    int todayBonusIndex = 0;
    std::int64_t bonusReceivingTime = 0;  ///< File time of the midnight before the last claim.
    Engine::Ref<DailyBonusUIButton> currentSelected;
    Engine::RoutineHandle reveal;
};
