#include "packages/services/ReportLog.h"

#include <fstream>
#include <string_view>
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

void Warn(const fs::path& path) {
    if (!std::exchange(hasWarned, true)) Log::Warning("Cannot write to {}", path.string());
}

/// Keeps the newest whole lines that fill half the limit, so that the file is cut down only now and then.
void DropOldLines(const fs::path& path) {
    const std::string lines = Application::ReadFile(path).value_or("");
    std::size_t from = lines.size() > ReportLog::FileLimit / 2 ? lines.size() - ReportLog::FileLimit / 2 : 0;
    if (from > 0) {
        const std::size_t newline = lines.find('\n', from - 1);
        from = newline == std::string::npos ? lines.size() : newline + 1;
    }
    const fs::path cut = path.string() + ".new";
    std::error_code error;
    {
        std::ofstream file(cut, std::ios::trunc | std::ios::binary);
        if (!(file << std::string_view(lines).substr(from) << std::flush)) return Warn(path);
    }
    fs::rename(cut, path, error);
    if (error) Warn(path);
    // Where an older version kept the lines that a full file had held.
    fs::remove(path.string() + ".old", error);
}

void AppendLine(const fs::path& path, const std::string& line) {
    std::error_code error;
    if (const auto size = fs::file_size(path, error); !error && size + line.size() > ReportLog::FileLimit)
        DropOldLines(path);
    std::ofstream file(path, std::ios::app | std::ios::binary);
    if (!(file << line << std::flush)) Warn(path);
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
