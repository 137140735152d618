#pragma once

#include <string>
#include <vector>

/// Reads tables of separated values.
class CSVParser {
public:
    using Row = std::vector<std::string>;

    static std::vector<Row> ParseCSV(const std::string& text, char separator = ',');
};
