#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Engine {

/// The running program as the operating system sees it: its name, its folders, and whether it is in front.
class Application {
public:
    static std::string Identifier();
    static std::string Version();
    static bool IsDebugBuild();

    /// The game's own read-only files: `data/` beside the executable, or in the nearest folder above it.
    static const std::filesystem::path& GameDataFolder();
    /// The content of a file under `GameDataFolder`. None when it is missing or the path leads out of the folder.
    static std::optional<std::string> ReadGameFile(const std::filesystem::path& relativePath);
    /// The content of any file, or none when it cannot be read.
    static std::optional<std::string> ReadFile(const std::filesystem::path& path);

    /// Where the player's files belong by the XDG rules.
    static std::filesystem::path DefaultUserFolder();
    /// Makes the folder the home of saves, screenshots and logs, and opens the saves in it. Throws `StorageError`,
    /// whose message is one line for the player, when it cannot be written or another copy of the game holds it.
    static void OpenUserFolder(const std::filesystem::path& folder);
    /// Empty until a folder is opened; until then nothing is written to disk.
    static const std::filesystem::path& UserFolder();

    /// Runs the pause hooks when the state changes. Losing the window's focus is not a pause.
    static void SetPaused(bool paused);
    static bool IsPaused();
    /// Runs the focus hooks when the state changes.
    static void SetFocused(bool focused);

    /// Asks the frame loop to end after this frame.
    static void Quit();
    static bool IsQuitRequested();

    // Wishes that the frame loop passes on to the window.
    static void SetKeepAwake(bool keepAwake);
    static bool KeepAwake();
    static void SendToBackground();
    /// True once for each `SendToBackground`.
    static bool TakeBackgroundRequest();
};

}  // namespace Engine
