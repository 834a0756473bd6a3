/*
 * Copies, selects, merges and prints dictionary entries; the two merges share one loop, since the
 * callback without a key is wrapped into a keyed one.
 */
#include "sdk/utilities/DictionaryUtilities.h"

#include <stdexcept>

#include "base/Text.h"

namespace DictionaryUtilities {

void AddRange(Dictionary& dest, const Dictionary& source, ConflictMode mode) {
    for (const auto& [key, value] : source) {
        if (mode == ConflictMode::OVERWRITE || (mode == ConflictMode::SKIP && !dest.Contains(key))) dest[key] = value;
    }
}

Dictionary GetSubDictionary(const Dictionary& dest, const std::vector<std::string>& subSet) {
    Dictionary part;
    for (const std::string& key : subSet) {
        // part holds only the keys found so far, so a repeated key that dest lacks does not throw.
        if (part.Contains(key)) throw std::invalid_argument("The key \"" + key + "\" is listed twice");
        if (const Value* value = dest.Find(key)) part[key] = *value;
    }
    return part;
}

Dictionary MergeDictionariesIntoNewOne(Dictionary dict1, const Dictionary& dict2, const Merge& onConflictMergeValues) {
    // A lambda of three parameters fits only KeyedMerge, so the call below picks the other
    // overload and does not recurse.
    const auto merge = [&](const std::string&, const Value& incoming, const Value& present) {
        return onConflictMergeValues(incoming, present);
    };
    return MergeDictionariesIntoNewOne(std::move(dict1), dict2, merge);
}

Dictionary MergeDictionariesIntoNewOne(Dictionary dict1, const Dictionary& dict2,
                                       const KeyedMerge& onConflictMergeValues) {
    for (const auto& [key, incoming] : dict2) {
        const Value* present = dict1.Find(key);
        // The right side is worked out before dict1[key] may insert. With a=1 in dict1 and a=2,
        // b=3 in dict2, the callback gets 2 and 1 for a, and b is copied.
        dict1[key] = present ? onConflictMergeValues(key, incoming, *present) : incoming;
    }
    return dict1;
}

std::string LogKeys(const Dictionary& dict) {
    std::vector<std::string> keys;
    for (const auto& entry : dict) keys.push_back(entry.first);
    return Strings::Join(keys, ",");
}

std::string ToPairedString(const Dictionary& dict) {
    std::vector<std::string> lines;
    for (const auto& [key, value] : dict) lines.push_back(key + " : " + value.ToString());
    return Strings::Join(lines, "\n");
}

}  // namespace DictionaryUtilities
