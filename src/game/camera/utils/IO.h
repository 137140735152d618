#pragma once

#include <optional>
#include <string>

namespace Game::Character::Utils {

/// Reads and writes whole text files.
class IO {
public:
    static std::optional<std::string> ReadTextFile(const std::string& path);
    /// Throws when the file cannot be written.
    static void WriteTextFile(const std::string& path, const std::string& text);
};

}  // namespace Game::Character::Utils
