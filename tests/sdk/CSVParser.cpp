/*
 * Checks that the argument's type decides how ParseAsCSV treats it: a filesystem path is opened,
 * while a string or literal is parsed as content, even when it spells a path. Tables are keyed by
 * the first column.
 */
#include "sdk/utilities/CSVParser.h"

#include <gtest/gtest.h>

#include "Fixture.h"
#include "base/Files.h"

namespace playtest {
namespace {

TEST(CSVParser, AFileIsReadByItsPathAndATextIsAlwaysContent) {
    const Folder folder;
    // Mixes all three line endings with a blank line, which is skipped. ",Pear,4" has an empty key
    // and is dropped; "k2,Plum" is one field short, so its Value reads "".
    const std::string content = "Key Id,Name,Value\r\nk1,Apple,3\n\n,Pear,4\rk2,Plum";
    const std::filesystem::path file = std::filesystem::path(folder.path) / "fruit.csv";
    ASSERT_TRUE(Files::Replace(file.string(), content));
    const CSVParser::Row apple = {{"Key Id", "k1"}, {"Name", "Apple"}, {"Value", "3"}};
    const CSVParser::Table fruit = {{"k1", apple}, {"k2", {{"Key Id", "k2"}, {"Name", "Plum"}, {"Value", ""}}}};

    const struct {
        const char* what;
        std::optional<CSVParser::Table> parsed, expected;
    } rows[] = {
        {"a file", CSVParser::ParseAsCSV(file), fruit},
        {"a text", CSVParser::ParseAsCSV(content), fruit},
        {"a literal", CSVParser::ParseAsCSV("Key Id,Name,Value\nk1,Apple,3"), CSVParser::Table{{"k1", apple}}},
        {"a text naming the file", CSVParser::ParseAsCSV(file.string()), CSVParser::Table{}},
        {"a missing file", CSVParser::ParseAsCSV(file.parent_path() / "none.csv"), std::nullopt},
    };
    for (const auto& row : rows) EXPECT_EQ(row.parsed, row.expected) << row.what;
}

}  // namespace
}  // namespace playtest
