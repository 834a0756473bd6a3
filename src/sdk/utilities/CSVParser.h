#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

/// Reads a table of at least three columns, one of them "Key Id". There is no quoting: every comma separates.
namespace CSVParser {

/// Cells by header.
using Row = std::map<std::string, std::string>;
/// Rows by their "Key Id" cell.
using Table = std::map<std::string, Row>;

/// Nothing for an empty text, and an empty table when headers are missing; both are logged. Cells that a line lacks
/// are empty, and of repeated headers or keys the last counts.
std::optional<Table> ParseAsCSV(std::string_view content);
/// Texts are content, so that only a path is ever opened.
std::optional<Table> ParseAsCSV(const char* content);
std::optional<Table> ParseAsCSV(const std::string& content);
/// The whole file's text; a file that cannot be read counts as empty.
std::optional<Table> ParseAsCSV(const std::filesystem::path& file);

}  // namespace CSVParser
