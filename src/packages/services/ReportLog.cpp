#include "packages/services/ReportLog.h"

#include <fstream>
#include <utility>

#include "engine/core/Log.h"
#include "engine/storage/RecordJson.h"
#include "engine/system/Application.h"

using namespace Engine;

namespace Services {
namespace {

namespace fs = std::filesystem;

std::deque<Report> recent;
bool hasWarned = false;

std::string LineFor(const Report& report) {
    using RecordJson::Json;
    Json parameters = Json::object();
    for (const Parameter& parameter : report.Parameters) {
        std::visit([&](const auto& value) { parameters[parameter.Name] = value; }, parameter.Value);
    }
    const Json line = {{"time", WallClock::UtcNow().ToText()},
                       {"kind", report.Kind},
                       {"name", report.Name},
                       {"parameters", parameters}};
    return RecordJson::JsonText(line) + '\n';
}

void AppendLine(const fs::path& path, const std::string& line) {
    std::error_code error;
    if (const auto size = fs::file_size(path, error); !error && size + line.size() > ReportLog::FileLimit) {
        fs::rename(path, path.string() + ".old", error);
        if (error) return;
    }
    std::ofstream file(path, std::ios::app | std::ios::binary);
    if (!(file << line << std::flush) && !std::exchange(hasWarned, true))
        Log::Warning("Cannot write to {}", path.string());
}

}  // namespace

void ReportLog::Append(Report report) {
    if (!Application::UserFolder().empty()) AppendLine(Application::UserFolder() / FileName, LineFor(report));
    recent.push_back(std::move(report));
    if (recent.size() > RecentLimit) recent.pop_front();
}

const std::deque<Report>& ReportLog::Recent() {
    return recent;
}

}  // namespace Services
