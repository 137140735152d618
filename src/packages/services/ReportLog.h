#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <variant>
#include <vector>

namespace Services {

struct Parameter {
    std::string Name;
    std::variant<std::string, double> Value;

    bool operator==(const Parameter&) const = default;
};

/// One thing that the game told a service.
struct Report {
    std::string Kind;  ///< "event", "user id", "user property", "attribution", "ad revenue" or "review".
    std::string Name;
    std::vector<Parameter> Parameters;
};

/// Where reports go in place of a network: one JSON line each, in a file of the user's folder.
class ReportLog {
public:
    static constexpr const char* FileName = "reports.jsonl";
    /// Bytes. A full file drops its oldest lines, down to half of this.
    static constexpr std::uintmax_t FileLimit = 512 * 1024;
    static constexpr std::size_t RecentLimit = 1000;

    static void Append(Report report);
    /// This run's latest reports, oldest first.
    static const std::deque<Report>& Recent();
};

}  // namespace Services
