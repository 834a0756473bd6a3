/*
 * Splits text into lines and cells and files each row under its key cell; the other overloads turn
 * their input into a string_view for the first one.
 */
#include "sdk/utilities/CSVParser.h"

#include <algorithm>

#include "base/Files.h"
#include "base/Log.h"
#include "base/Text.h"

namespace CSVParser {

std::optional<Table> ParseAsCSV(std::string_view content) {
    if (content.empty()) {
        Log::Error("Parse CSV Content failed! Content can not be empty!");
        return std::nullopt;
    }
    // The pair is replaced first; otherwise \r\n would become two breaks with a blank line
    // between.
    const auto lines = Strings::Split(Strings::Replace(Strings::Replace(content, "\r\n", "\n"), "\r", "\n"), '\n');
    const auto headers = Strings::Split(lines.front(), ',');
    const size_t keyColumn = std::ranges::find(headers, "Key Id") - headers.begin();
    // find gives the end when the header is absent, so keyColumn then equals the header count.
    if (headers.size() < 3 || keyColumn == headers.size()) {
        Log::Error("Missing Headers! Be sure Key Id header exist");
        return Table{};
    }

    Table table;
    for (size_t line = 1; line < lines.size(); ++line) {
        auto cells = Strings::Split(lines[line], ',');
        cells.resize(headers.size());
        // Blank lines, such as the one after a final line break, drop out here.
        if (cells[keyColumn].empty()) continue;
        Row& row = table[cells[keyColumn]];
        for (size_t column = 0; column < headers.size(); ++column) row[headers[column]] = cells[column];
    }
    return table;
}

std::optional<Table> ParseAsCSV(const char* content) {
    return ParseAsCSV(std::string_view(content ? content : ""));
}

std::optional<Table> ParseAsCSV(const std::string& content) {
    return ParseAsCSV(std::string_view(content));
}

std::optional<Table> ParseAsCSV(const std::filesystem::path& file) {
    return ParseAsCSV(Files::Read(file.string()).value_or(""));
}

}  // namespace CSVParser
