/*
 * Holds the state of the running program in file-level variables and finds its folders through
 * Linux's /proc and the environment. Pause and focus changes reach Frame only when the value
 * differs, and quit requests go straight there. The wishes to stay awake or go to the background
 * are just stored until someone asks for them.
 */
#include "engine/system/Application.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <utility>

#include "engine/core/Frame.h"
#include "engine/storage/SaveStore.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

fs::path userFolder;
bool isPaused = false;
bool isFocused = true;
bool keepsAwake = false;
bool backgroundRequested = false;

fs::path FindGameDataFolder() {
    std::error_code error;
    const fs::path home = fs::read_symlink("/proc/self/exe", error).parent_path();
    // Stops before the root: for /opt/game/bin/app it tries data in /opt/game/bin, /opt/game and
    // /opt. If the link cannot be read, the loop is skipped and the result is the relative path
    // "data".
    for (fs::path folder = home; folder.has_relative_path(); folder = folder.parent_path()) {
        if (fs::is_directory(folder / "data", error)) return folder / "data";
    }
    return home / "data";
}

/// Empty unless the variable holds an absolute path.
fs::path FolderFromEnvironment(const char* variable) {
    const char* const value = std::getenv(variable);
    return value && fs::path(value).is_absolute() ? value : "";
}

}  // namespace

std::string Application::Identifier() {
    return "tallgate";
}

std::string Application::Version() {
    return "1.0";
}

bool Application::IsDebugBuild() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

const fs::path& Application::GameDataFolder() {
    static const fs::path folder = FindGameDataFolder();
    return folder;
}

std::optional<std::string> Application::ReadGameFile(const fs::path& relativePath) {
    const fs::path inside = relativePath.lexically_normal();
    // Normalising has moved any surplus ".." to the front, so one look is enough: "a/../../b"
    // became "../b" and is refused, "a/../b" became "b".
    if (inside.empty() || inside.is_absolute() || *inside.begin() == "..") return std::nullopt;
    return ReadFile(GameDataFolder() / inside);
}

std::optional<std::string> Application::ReadFile(const fs::path& path) {
    std::error_code error;
    // On Linux a directory can be opened as a stream, so the kind is tested first.
    if (!fs::is_regular_file(path, error)) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), {});
}

fs::path Application::DefaultUserFolder() {
    const fs::path chosen = FolderFromEnvironment("XDG_DATA_HOME");
    return (chosen.empty() ? FolderFromEnvironment("HOME") / ".local" / "share" : chosen) / Identifier();
}

void Application::OpenUserFolder(const fs::path& folder) {
    // Cleared first and set last, so that the folder stays empty when opening the saves throws.
    userFolder.clear();
    SaveStore::Open(folder);
    userFolder = folder;
}

const fs::path& Application::UserFolder() {
    return userFolder;
}

void Application::SetPaused(bool paused) {
    // The new value is stored before Frame is told, so code that runs from there already sees it
    // in IsPaused.
    if (std::exchange(isPaused, paused) != paused) Frame::SetPaused(paused);
}

bool Application::IsPaused() {
    return isPaused;
}

void Application::SetFocused(bool focused) {
    if (std::exchange(isFocused, focused) != focused) Frame::SetFocused(focused);
}

void Application::Quit() {
    Frame::RequestQuit();
}

bool Application::IsQuitRequested() {
    return Frame::IsQuitRequested();
}

void Application::SetKeepAwake(bool keepAwake) {
    keepsAwake = keepAwake;
}

bool Application::KeepAwake() {
    return keepsAwake;
}

void Application::SendToBackground() {
    backgroundRequested = true;
}

bool Application::TakeBackgroundRequest() {
    return std::exchange(backgroundRequested, false);
}

}  // namespace Engine
