#include "packages/services/ReportLog.h"

#include <fstream>
#include <optional>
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

/// The last bytes of the file, at most `count` of them, or nothing when it cannot be read.
std::optional<std::string> ReadTail(const fs::path& path, std::uintmax_t size, std::uintmax_t count) {
    std::ifstream file(path, std::ios::binary);
    const std::uintmax_t from = size > count ? size - count : 0;
    if (!file || !file.seekg(static_cast<std::streamoff>(from))) return std::nullopt;
    std::string tail(size - from, '\0');
    file.read(tail.data(), static_cast<std::streamsize>(tail.size()));
    tail.resize(static_cast<std::size_t>(file.gcount()));
    return tail;
}

/// Keeps the newest whole lines that fill half the limit, so that the file is cut down only now and then. Only that
/// much is read, however large the file has grown.
void DropOldLines(const fs::path& path, std::uintmax_t size) {
    // One byte more, to tell whether the kept part begins a line.
    const auto lines = ReadTail(path, size, ReportLog::FileLimit / 2 + 1);
    if (!lines) return Warn(path);
    std::size_t from = 0;
    if (lines->size() < size) {
        const std::size_t newline = lines->find('\n');
        from = newline == std::string::npos ? lines->size() : newline + 1;
    }
    const fs::path cut = path.string() + ".new";
    std::error_code error;
    {
        std::ofstream file(cut, std::ios::trunc | std::ios::binary);
        if (!(file << std::string_view(*lines).substr(from) << std::flush)) return Warn(path);
    }
    fs::rename(cut, path, error);
    if (error) Warn(path);
    // Where an older version kept the lines that a full file had held.
    fs::remove(path.string() + ".old", error);
}

void AppendLine(const fs::path& path, const std::string& line) {
    std::error_code error;
    if (const auto size = fs::file_size(path, error); !error && size + line.size() > ReportLog::FileLimit)
        DropOldLines(path, size);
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
