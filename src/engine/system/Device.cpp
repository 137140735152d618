#include "engine/system/Device.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <thread>

#include <fmt/format.h>

#include "engine/storage/SaveStore.h"

namespace Engine {
namespace {

std::string SystemLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        const std::string name = locale ? locale : "";
        if (const std::string code = name.substr(0, name.find_first_of("_.@")); code.size() == 2) {
            return code;
        }
    }
    return "en";
}

DeviceFacts ReadFacts() {
    constexpr long BytesPerMegabyte = 1 << 20;
    DeviceFacts facts;
    facts.MemoryMegabytes = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / BytesPerMegabyte);
    facts.ProcessorCount = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    facts.Language = SystemLanguage();
    if (utsname system{}; uname(&system) == 0) {
        facts.SystemVersion = fmt::format("{} {}", system.sysname, system.release);
    }
    return facts;
}

}  // namespace

DeviceFacts& Device::Facts() {
    static DeviceFacts facts = ReadFacts();
    return facts;
}

std::string Device::Id() {
    if (const auto* stored = std::get_if<std::string>(SaveStore::Find("device", "id"))) {
        return *stored;
    }
    // Not the game's generator: that would give every install the same id, and shift a replayed run.
    std::random_device draw;
    const std::string id = fmt::format("{:08x}{:08x}{:08x}{:08x}", draw(), draw(), draw(), draw());
    SaveStore::Set("device", "id", id);
    return id;
}

}  // namespace Engine
