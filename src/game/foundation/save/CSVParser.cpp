/*
 * Splits separated text into rows of cells and indexes them by name. ParseCSV walks the text once
 * and hands quoted stretches to ReadQuoted, which moves the shared position past them.
 * ColumnsByName and RowsByName then map names to positions, with which the header's templates find
 * the cell for a field.
 */
#include "game/foundation/save/CSVParser.h"

#include <stdexcept>

namespace {

/// Adds the quoted text that starts at `at` to the cell, and moves past it. False when the quotes never close.
bool ReadQuoted(std::string_view text, std::size_t& at, std::string& cell) {
    while (at < text.size()) {
        const std::string_view pair = text.substr(at, 2);
        // The pairs are tested before the single letter, or the first quote of a doubled one would
        // close the cell.
        if (pair == "\"\"" || pair == "\\\"" || pair == "\\n") {
            cell += pair == "\\n" ? '\n' : '"';
            at += pair.size();
            continue;
        }
        const char letter = text[at++];
        if (letter == '"') return true;
        cell += letter;
    }
    return false;
}

std::string Normalised(const std::string& name) {
    std::string plain = Engine::Text::ToLower(name);
    std::erase_if(plain, [](char letter) { return (letter < 'a' || letter > 'z') && (letter < '0' || letter > '9'); });
    return plain;
}

void AddUnique(std::map<std::string, std::size_t>& places, const std::string& name, std::size_t place) {
    if (!places.emplace(name, place).second) throw std::invalid_argument("The table has this name twice: " + name);
}

}  // namespace

std::vector<CSVParser::Row> CSVParser::ParseCSV(const std::string& text, char separator) {
    std::vector<Row> rows;
    Row row;
    std::string cell;
    const auto endCell = [&] { row.push_back(std::exchange(cell, {})); };
    const auto endRow = [&] {
        // A cell still empty at the end of a line is dropped: a,b, gives two cells, but a,,b gives
        // three. Blank lines, and the second half of \r\n, add no row.
        if (!cell.empty()) endCell();
        if (!row.empty()) rows.push_back(std::exchange(row, {}));
    };

    for (std::size_t at = 0; at < text.size();) {
        const char letter = text[at++];
        if (letter == '\r' || letter == '\n') {
            endRow();
        } else if (letter == separator) {
            endCell();
        } else if (letter != '"') {
            cell += letter;
        } else if (ReadQuoted(text, at, cell)) {
            endCell();
            // The closing quote has already ended the cell, so the separator after it is skipped;
            // otherwise it would add an empty cell.
            if (at < text.size() && text[at] == separator) ++at;
        }
    }
    endRow();
    return rows;
}

CSVParser::Places CSVParser::ColumnsByName(const Row& header) {
    Places columns;
    for (std::size_t index = 0; index < header.size(); ++index) {
        AddUnique(columns, header[index], index);
        // A second way to find the column: Max Speed is also entered as maxspeed. Here emplace
        // leaves an existing entry alone, where AddUnique would throw.
        columns.emplace(Normalised(header[index]), index);
    }
    return columns;
}

CSVParser::Places CSVParser::RowsByName(const std::vector<Row>& rows, std::size_t idColumn) {
    Places named;
    for (std::size_t index = 1; index < rows.size(); ++index) {
        const std::string& name = rows[index].at(idColumn);
        if (!name.empty()) AddUnique(named, Engine::Text::TrimEnd(name), index);
    }
    return named;
}
