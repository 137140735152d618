#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>

namespace Engine {

class Referent;

namespace Log {

enum class Level { Info, Warning, Error };

void Write(Level level, const std::string& message);

/// Messages below this level are not printed. Listeners still hear them.
void SetPrintLevel(Level level);
void Listen(std::function<void(Level, const std::string&)> listener);

/// For a text made at run time, write `Log::Info("{}", text)`.
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... arguments) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(arguments)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... arguments) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(arguments)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... arguments) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(arguments)...));
}

/// Inside a `catch`: logs the exception as an error, with the class and object of `source` (which may be null).
void CaughtError(const Referent* source, std::string_view during);

}  // namespace Log

/// Runs one callback so that an error in it is logged and goes no further.
template <class F>
void Shielded(const Referent* source, std::string_view during, F&& callback) {
    try {
        callback();
    } catch (...) {
        Log::CaughtError(source, during);
    }
}

/// A class's name with its namespaces, or without.
std::string TypeName(const std::type_info& type);
std::string ShortTypeName(const std::type_info& type);

}  // namespace Engine
