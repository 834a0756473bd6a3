#pragma once

#include "base/Value.h"

namespace Json {

/// Nothing when the text is not valid JSON in UTF-8 or nests deeper than 64 levels.
/// Whole numbers come back as int64, all others as double.
std::optional<Value> Parse(std::string_view text);
/// Null unless the text is one JSON object.
DictionaryPtr ParseObject(std::string_view text);
/// Always valid JSON: broken UTF-8 is replaced and non-finite numbers become null. Whole floats keep their ".0".
std::string Write(const Value& value, bool indented = false);

}  // namespace Json
