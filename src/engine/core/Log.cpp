/*
 * Sends each message to stderr if it reaches the print level, and to the listeners in order of
 * registration whatever its level. A caught exception becomes an error message that names its
 * source by class and, for a component, by object.
 */
#include "engine/core/Log.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/core/Component.h"

namespace Engine {

namespace {

Log::Level printLevel = Log::Level::Warning;

auto& Listeners() {
    static auto& listeners = *new std::vector<std::function<void(Log::Level, const std::string&)>>;
    return listeners;
}

const char* Prefix(Log::Level level) {
    return level == Log::Level::Error ? "error: " : level == Log::Level::Warning ? "warning: " : "";
}

// Rethrows the exception being handled to learn its type, so it must be called inside a `catch`;
// elsewhere the bare `throw` ends the program.
std::string CurrentErrorText() {
    try {
        throw;
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "Unknown error";
    }
}

std::string Describe(const Referent& source) {
    std::string text = TypeName(typeid(source));
    if (const auto* component = dynamic_cast<const Component*>(&source)) {
        // A component made without an object throws here, and that must not escape while another
        // error is being reported.
        try {
            text += fmt::format(" on \"{}\"", component->Object().Name());
        } catch (const MissingReference&) {
            text += " without an object";
        }
    }
    return text;
}

}  // namespace

void Log::Write(Level level, const std::string& message) {
    if (level >= printLevel) std::fprintf(stderr, "%s%s\n", Prefix(level), message.c_str());
    for (const auto& listener : Listeners()) listener(level, message);
}

void Log::SetPrintLevel(Level level) {
    printLevel = level;
}

void Log::Listen(std::function<void(Level, const std::string&)> listener) {
    Listeners().push_back(std::move(listener));
}

void Log::CaughtError(const Referent* source, std::string_view during) {
    Error("{} ({}{})", CurrentErrorText(), during, source ? " of " + Describe(*source) : "");
}

std::string TypeName(const std::type_info& type) {
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    std::string name = demangled ? demangled : type.name();
    // The demangler allocates with `malloc`; freeing null after a failure does nothing.
    std::free(demangled);
    return name;
}

std::string ShortTypeName(const std::type_info& type) {
    const std::string name = TypeName(type);
    // Searches back from the first `<`, so colons in template arguments don't count: `A::B<C::D>`
    // gives `B<C::D>`. Without a `<` the whole name is searched.
    const std::size_t colon = name.rfind(':', name.find('<'));
    return colon == std::string::npos ? name : name.substr(colon + 1);
}

}  // namespace Engine
