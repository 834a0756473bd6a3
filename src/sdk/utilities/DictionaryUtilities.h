#pragma once

#include <functional>

#include "base/Value.h"

namespace DictionaryUtilities {

/// What happens to a key that the destination has already.
enum class ConflictMode { SKIP, OVERWRITE };

void AddRange(Dictionary& dest, const Dictionary& source, ConflictMode mode);
/// The listed entries that exist, in the list's order. Throws when one of them is listed twice.
Dictionary GetSubDictionary(const Dictionary& dest, const std::vector<std::string>& subSet);

using Merge = std::function<Value(const Value& incoming, const Value& present)>;
using KeyedMerge = std::function<Value(const std::string& key, const Value& incoming, const Value& present)>;
Dictionary MergeDictionariesIntoNewOne(Dictionary dict1, const Dictionary& dict2, const Merge& onConflictMergeValues);
Dictionary MergeDictionariesIntoNewOne(Dictionary dict1, const Dictionary& dict2,
                                       const KeyedMerge& onConflictMergeValues);

/// "a,b"
std::string LogKeys(const Dictionary& dict);
/// One line "key : value" per entry.
std::string ToPairedString(const Dictionary& dict);

}  // namespace DictionaryUtilities
