#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Containers.h"

namespace Game::Shop {

/// Puts a few items on sale each day.
class SalesManager : public Engine::Component {
public:
    static constexpr const char* lastSalesUpdateKey = "SalesUpdateTime";
    static constexpr const char* currentSalesKey = "CurrentSales";

    bool DebugLog = false;
    std::vector<std::string> SalesText;  ///< The badges of 10, 20 and 30 percent.
    int SalesCount = 2;
    std::vector<int> SalesValues{10, 20, 30};  ///< Percent.

    static Engine::Ref<SalesManager> Instance();
    void Init();
    void UpdateSales();
    /// Percent off; 0 without a sale.
    static float GetSale(int itemID);
    int GetSale(int itemID, std::string& saleText) const;

private:
    void DrawSales();

    static inline Engine::OrderedMap<int, int> currentSales;
    static inline Engine::Ref<SalesManager> instance;

    std::int64_t lastSalesUpdateTime = 0;  ///< File time.
    bool inited = false;
};

}  // namespace Game::Shop
