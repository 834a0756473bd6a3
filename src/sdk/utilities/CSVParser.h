#pragma once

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
std::optional<Table> ParseFileAsCSV(const std::string& path);

}  // namespace CSVParser
