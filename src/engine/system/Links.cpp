#include "engine/system/Links.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <string_view>
#include <thread>

namespace Engine {
namespace {

Links::Opener currentOpener;

bool IsSafeAddress(std::string_view address) {
    const bool knownKind =
        address.starts_with("https://") || address.starts_with("http://") || address.starts_with("mailto:");
    return knownKind && std::ranges::none_of(address, [](unsigned char byte) { return byte <= ' ' || byte == 0x7F; });
}

}  // namespace

bool Links::Open(const std::string& address) {
    return IsSafeAddress(address) && currentOpener && currentOpener(address);
}

void Links::SetOpener(Opener opener) {
    currentOpener = std::move(opener);
}

bool Links::OpenOnDesktop(const std::string& address) {
    std::string program = "xdg-open";
    std::string argument = address;
    char* const arguments[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) {
        return false;
    }
    // The opener may live as long as the browser does, so it is reaped on the side.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

}  // namespace Engine
