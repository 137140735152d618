/*
 * Shows the one button that matches the stored step, pays that step's gems when it is pressed and
 * moves on to the next.
 */
#include "game/economy/offers/Pn_FreeCash.h"

#include <array>

#include "engine/core/Containers.h"
#include "engine/ui/Button.h"
#include "game/foundation/save/Data_Manager.h"
#include "game/services/offers/AdOffers.h"

namespace {

constexpr std::array GemsByStep{25, 30, 35, 45, 50};

int& Step() {
    return Data_Manager::Instance()->data.count_freecash;
}

}  // namespace

void Pn_FreeCash::WhenEnabled() {
    LoadBtn();
}

void Pn_FreeCash::LoadBtn() {
    for (int i = 0; i < Engine::SizeOf(btn_cash); ++i) btn_cash[i]->Object().SetActive(i == Step());
}

void Pn_FreeCash::Btn_Cash() {
    Complete();
}

void Pn_FreeCash::Complete() {
    AdOffers::GiveGems(GemsByStep.at(Step()));
    // After step 4 pays 50 gems, (4 + 1) % 5 brings back step 0 and its 25.
    Step() = (Step() + 1) % Engine::SizeOf(GemsByStep);
    LoadBtn();
}
