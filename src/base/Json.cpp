/*
 * Converts between JSON text and `Value` by way of an nlohmann tree, whose ordered kind keeps
 * object members in their written order. Parse checks the text and its depth before FromTree
 * copies the tree; Write builds a tree with ToTree and dumps it.
 */
#include "base/Json.h"

#include <nlohmann/json.hpp>

#include "base/Text.h"

namespace Json {
namespace {

using Tree = nlohmann::ordered_json;

constexpr int MaxDepth = 64;

Value FromTree(const Tree& tree) {
    if (tree.is_boolean()) return tree.get<bool>();
    // Must come before the integer case, which also accepts unsigned numbers: 9223372036854775808
    // does not fit an int64 and becomes a double.
    if (tree.is_number_unsigned() && tree.get<uint64_t>() > INT64_MAX) return tree.get<double>();
    if (tree.is_number_integer()) return tree.get<int64_t>();
    if (tree.is_number()) return tree.get<double>();
    if (tree.is_string()) return tree.get<std::string>();
    if (tree.is_array()) {
        ValueList list;
        for (const Tree& element : tree) list.push_back(FromTree(element));
        return list;
    }
    if (!tree.is_object()) return {};
    std::vector<Dictionary::Entry> entries;
    for (const auto& [key, element] : tree.items()) entries.emplace_back(key, FromTree(element));
    // The tree holds each key once, so the search that `operator[]` makes for every key can be
    // skipped.
    return Dictionary::FromDistinct(std::move(entries));
}

Tree ToTree(const Value& value) {
    if (const auto* flag = value.If<bool>()) return *flag;
    if (const auto* text = value.If<std::string>()) return *text;
    if (const auto* number = value.If<double>()) return *number;
    // Through its shortest text, or 0.1f would be written as 0.10000000149.
    if (value.Is<float>()) return Strings::Parse<double>(value.ToString()).value_or(NAN);
    if (value.IsNumber()) return *value.To<int64_t>();
    Tree tree;
    if (const auto* list = value.If<ValueList>()) {
        // Set before the loop, or an empty list would be written as null.
        tree = Tree::array();
        for (const Value& element : *list) tree.push_back(ToTree(element));
    } else if (const auto* dictionary = value.If<DictionaryPtr>()) {
        tree = Tree::object();
        for (const auto& [key, element] : **dictionary) tree[key] = ToTree(element);
    }
    return tree;
}

}  // namespace

std::optional<Value> Parse(std::string_view text) {
    bool tooDeep = false;
    // Returning false only drops the element and parsing goes on, so the flag has to remember it
    // and reject the whole text. The limit also bounds the recursion in FromTree.
    const auto limitDepth = [&](int depth, Tree::parse_event_t, Tree&) { return !(tooDeep |= depth > MaxDepth); };
    // With exceptions off, malformed text yields a discarded tree.
    const Tree tree = Tree::parse(text, limitDepth, false);
    if (tooDeep || tree.is_discarded()) return std::nullopt;
    return FromTree(tree);
}

DictionaryPtr ParseObject(std::string_view text) {
    const auto value = Parse(text);
    return value && value->Is<DictionaryPtr>() ? *value->If<DictionaryPtr>() : nullptr;
}

std::string Write(const Value& value, bool indented) {
    return ToTree(value).dump(indented ? 2 : -1, ' ', false, Tree::error_handler_t::replace);
}

}  // namespace Json
