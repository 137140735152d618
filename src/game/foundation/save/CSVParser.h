#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/system/Text.h"
#include "game/foundation/save/JsonCodec.h"

/// Reads tables of separated values, also into records that list their fields with BOOST_DESCRIBE_STRUCT. A name that
/// appears twice and a cell that does not fit its field both throw.
class CSVParser {
public:
    using Row = std::vector<std::string>;

    static std::vector<Row> ParseCSV(const std::string& text, char separator = ',');

    /// One record for each row below the header, whose cells name the fields.
    template <class T>
    static std::vector<T> Deserialize(const std::string& text) {
        return CreateArray<T>(ParseCSV(text));
    }
    template <class T>
    static std::vector<T> Deserialize(const std::vector<Row>& rows) {
        return CreateArray<T>(rows);
    }

    /// One record, from rows below the header that each name a field and give its value.
    template <class T>
    static T DeserializeIdValue(const std::string& text, int id_col = 0, int value_col = 1) {
        return CreateIdValue<T>(ParseCSV(text), id_col, value_col);
    }
    template <class T>
    static T DeserializeIdValue(const std::vector<Row>& rows, int id_col = 0, int value_col = 1) {
        return CreateIdValue<T>(rows, id_col, value_col);
    }

private:
    using Places = std::map<std::string, std::size_t>;

    static Places ColumnsByName(const Row& header);
    static Places RowsByName(const std::vector<Row>& rows, std::size_t idColumn);

    template <class T>
    static std::vector<T> CreateArray(const std::vector<Row>& rows) {
        const Places columns = ColumnsByName(rows.at(0));
        std::vector<T> records;
        for (std::size_t index = 1; index < rows.size(); ++index) records.push_back(Create<T>(rows[index], columns));
        return records;
    }

    template <class T>
    static T Create(const Row& row, const Places& columns) {
        T record{};
        Game::GlobalComponent::JsonCodec::ForEachField<T>([&](auto field) {
            if (columns.contains(field.name)) SetValue(record.*field.pointer, row, columns.at(field.name));
        });
        return record;
    }

    template <class T>
    static T CreateIdValue(const std::vector<Row>& rows, std::size_t idColumn, std::size_t valueColumn) {
        const Places named = RowsByName(rows, idColumn);
        T record{};
        Game::GlobalComponent::JsonCodec::ForEachField<T>([&](auto field) {
            if (named.contains(field.name)) {
                SetValue(record.*field.pointer, rows[named.at(field.name)], valueColumn);
            } else {
                Engine::Log::Info("Miss {}", field.name);
            }
        });
        return record;
    }

    /// A missing or empty cell leaves the field alone.
    template <class T>
    static void SetValue(T& field, const Row& row, std::size_t column) {
        if (column < row.size() && !row[column].empty()) field = Convert<T>(row[column]);
    }

    template <class T>
    static T Convert(const std::string& cell) {
        using namespace Game::GlobalComponent;
        if constexpr (JsonCodec::List<T>) {
            T list;
            for (const auto& part : Engine::Text::Split(cell, ','))
                list.push_back(Convert<typename T::value_type>(part));
            return list;
        } else {
            const JsonValue text = JsonValue::OfText(cell);
            const bool needsRounding =
                std::is_integral_v<T> && !std::is_same_v<T, bool> && Engine::Text::Contains(cell, ".");
            return JsonCodec::Read<T>(needsRounding ? JsonValue::OfDouble(static_cast<float>(text.AsDouble())) : text);
        }
    }
};
