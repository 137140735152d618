/*
 * Hands reads to the engine and writes through a standard stream.
 */
#include "game/camera/utils/IO.h"

#include <fstream>
#include <stdexcept>

#include "engine/system/Application.h"

namespace Game::Character::Utils {

std::optional<std::string> IO::ReadTextFile(const std::string& path) {
    return Engine::Application::ReadFile(path);
}

void IO::WriteTextFile(const std::string& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary);
    // Flushing first brings buffered write errors into the stream's state, where the test below
    // sees them.
    file << text << std::flush;
    if (!file) throw std::runtime_error("Cannot write " + path);
}

}  // namespace Game::Character::Utils
