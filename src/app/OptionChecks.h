#pragma once

#include <CLI/Error.hpp>
#include <CLI/Validators.hpp>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

/// The values that the programs take on their command lines, read strictly: the whole text is the value, with no
/// blank, no other base and no sign but a leading `+`, so that a slip is refused and never played as another value.
namespace App::OptionChecks {

constexpr std::uint64_t LargestWhole = std::numeric_limits<std::uint64_t>::max();

/// Decimal digits after an optional `+`, from 0 to `LargestWhole`; none for anything else.
std::optional<std::uint64_t> ParseWholeNumber(std::string_view text);
/// "a whole number from 0 to 18446744073709551615", for a message that refuses a value.
std::string WholeNumberRule(std::uint64_t least = 0, std::uint64_t most = LargestWhole);

/// A whole number from `least` to `most`, handed on in plain decimal digits.
CLI::Validator WholeNumber(std::uint64_t least = 0, std::uint64_t most = LargestWhole);
/// A number such as 2, 2.5 or 2e3 from `least` to `most`, handed on so that it reads back the same.
CLI::Validator Number(double least, double most);
/// A folder that is there, or that the program can make, to write in.
CLI::Validator Folder();
/// A file, not itself a folder, in a folder that is there or that the program can make.
CLI::Validator File();

}  // namespace App::OptionChecks
