#include "app/OptionChecks.h"

#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "fmt/format.h"

namespace App::OptionChecks {

namespace {

namespace fs = std::filesystem;

/// The text without a leading `+`. What follows it must still be a number, so that "+-3" is none.
std::string_view Unsigned(std::string_view text) {
    if (text.starts_with('+')) text.remove_prefix(1);
    return text;
}

/// A validator whose check may give the text in a plain form; it returns the complaint, empty when there is none.
template <class Check>
CLI::Validator Checking(std::string description, Check check) {
    return CLI::Validator(std::move(check), std::move(description));
}

std::string Quoted(const std::string& text) {
    return fmt::format("\"{}\"", text);
}

/// Why the program could not make the folder and write in it, or nothing when it can: the nearest part of it that is
/// there must be a folder that it may write in.
std::string CannotMake(const std::string& folder) {
    std::error_code error;
    fs::path there = fs::absolute(folder, error);
    while (!error && !fs::exists(there, error) && there.has_relative_path()) {
        error.clear();
        there = there.parent_path();
    }
    error.clear();
    if (!fs::is_directory(there, error)) {
        error = std::make_error_code(std::errc::not_a_directory);
    } else if (access(there.c_str(), W_OK) != 0) {
        error = std::error_code(errno, std::generic_category());
    }
    if (error) return fmt::format("cannot make or write in the folder {}: {}", folder, error.message());
    return {};
}

}  // namespace

std::optional<std::uint64_t> ParseWholeNumber(std::string_view text) {
    const std::string_view digits = Unsigned(text);
    if (digits.empty() || digits.front() < '0' || digits.front() > '9') return std::nullopt;
    std::uint64_t value = 0;
    const char* const end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

std::string WholeNumberRule(std::uint64_t least, std::uint64_t most) {
    return fmt::format("a whole number from {} to {}", least, most);
}

CLI::Validator WholeNumber(std::uint64_t least, std::uint64_t most) {
    const std::string kind =
        least == 0 && most == LargestWhole ? "WHOLE" : fmt::format("WHOLE in [{} - {}]", least, most);
    return Checking(kind, [=](std::string& text) -> std::string {
        const std::optional<std::uint64_t> value = ParseWholeNumber(text);
        if (!value || *value < least || *value > most)
            return fmt::format("{} should be {}", Quoted(text), WholeNumberRule(least, most));
        text = std::to_string(*value);
        return {};
    });
}

CLI::Validator Number(double least, double most) {
    return Checking(fmt::format("NUMBER in [{} - {}]", least, most), [=](std::string& text) -> std::string {
        const std::string_view digits = Unsigned(text);
        double value = NAN;
        const char* const end = digits.data() + digits.size();
        const bool read =
            !digits.empty() && (std::isdigit(static_cast<unsigned char>(digits.front())) || digits.front() == '.');
        const auto [stop, error] = std::from_chars(digits.data(), end, value);
        if (!read || error != std::errc() || stop != end || !(value >= least && value <= most))
            return fmt::format("{} should be a number from {} to {}", Quoted(text), least, most);
        text = fmt::format("{}", value);
        return {};
    });
}

CLI::Validator Folder() {
    return Checking("FOLDER", [](std::string& text) -> std::string {
        if (text.empty()) return "an empty text names no folder";
        return CannotMake(text);
    });
}

CLI::Validator File() {
    return Checking("FILE", [](std::string& text) -> std::string {
        if (text.empty()) return "an empty text names no file";
        const fs::path file(text);
        std::error_code error;
        if (fs::is_directory(file, error)) return fmt::format("{} is a folder, not a file", text);
        // Its folder is made before it is written, as when it lies in the data folder of a first start.
        const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
        if (const std::string complaint = CannotMake(folder.string()); !complaint.empty())
            return fmt::format("{}, for {}", complaint, text);
        return {};
    });
}

}  // namespace App::OptionChecks
