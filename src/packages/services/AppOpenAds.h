#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <boost/describe/enum.hpp>

#include "engine/core/Event.h"
#include "packages/services/Mediation.h"

namespace Services {

enum class PaidPrecision { Unknown, Estimated, PublisherProvided, Precise };
BOOST_DESCRIBE_ENUM(PaidPrecision, Unknown, Estimated, PublisherProvided, Precise)

struct PaidValue {
    std::int64_t Millionths = 0;  ///< Of a dollar.
    PaidPrecision Precision = PaidPrecision::Unknown;
};

/// One loaded start-up ad. It can be shown once, and every `Show` ends in `Closed` or `Failed`.
class AppOpenAd : public std::enable_shared_from_this<AppOpenAd> {
public:
    Engine::Event<> Opened;
    Engine::Event<> ImpressionRecorded;
    Engine::Event<> Clicked;
    Engine::Event<const PaidValue&> Paid;
    Engine::Event<> Closed;
    Engine::Event<const AdError&> Failed;

    void Show();
    void Destroy() { spent = true; }

private:
    bool spent = false;
};

/// The service for ads that are shown while the game starts. Its executor is `MainThread`.
class AppOpenAds {
public:
    struct Adapter {
        std::string Name;
        bool Ready = false;
    };

    static void Initialize(std::function<void(const std::vector<Adapter>&)> done);
    /// The callback gets either an ad or an error.
    static void Load(const std::string& unitId,
                     std::function<void(std::shared_ptr<AppOpenAd>, const std::optional<AdError>&)> done);
};

}  // namespace Services
