#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/system/DateTime.h"
#include "packages/services/ReportLog.h"

namespace Services {

/// How the request itself ended; `RemoteConfig::LastFetch` says what it brought.
enum class FetchEnd { Completed, Faulted, Cancelled };

struct FetchInfo {
    enum class Result { Success, Failure, Pending };
    enum class Reason { None, Throttled, Error };

    Result Status = Result::Pending;
    Reason FailureReason = Reason::None;
    Engine::DateTime Time;  ///< Of the last fetch that succeeded.
    Engine::DateTime ThrottledUntil;
};

/// Tuning values that can change without a new build. They are fetched from one flat JSON object of numbers and
/// texts: `FileName` in the user's folder, or else in the game's data folder. Anything else is a failed fetch.
class RemoteConfig {
public:
    static constexpr const char* FileName = "remote_config.json";

    /// Takes effect at once. A key that no activated fetch holds reads as its default.
    static void SetDefaults(const std::vector<Parameter>& defaults);
    /// Always reads afresh; the values count from `Activate`.
    static void Fetch(std::function<void(FetchEnd)> done);
    static void Activate();
    static const FetchInfo& LastFetch();

    /// A fetched value that is no finite number gives the default, and an unknown key 0.
    static double GetNumber(const std::string& key);
    /// The number cut towards zero and held within the range of an int.
    static int GetInt(const std::string& key);
    static std::string GetText(const std::string& key);
};

}  // namespace Services
