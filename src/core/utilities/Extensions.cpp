/*
 * Holds the text operations and the non-template number helpers. Apart from the random pick, each
 * result depends on the arguments alone.
 */
#include "core/utilities/Extensions.h"

#include <numeric>

#include "base/Text.h"

namespace Utilities::Extensions {
namespace {

template <class T>
T ParseNumber(const std::string& text) {
    const auto number = Strings::Parse<T>(text);
    if (!number) throw std::invalid_argument("Not a number: \"" + text + '"');
    return *number;
}

}  // namespace

// Walks the running sum until it reaches a random share of the total. Weights 1 and 3 with a
// random value of 0.5 give a target of 2; the sums are 1 and 4, so index 1 is drawn.
int PickWeightedIndex(const std::vector<float>& weights) {
    const int count = int(weights.size());
    const float total = std::accumulate(weights.begin(), weights.end(), 0.f);
    if (total == 0) return Random::Range(0, count);

    const double target = double(total) * Random::Value();
    double sum = 0;
    for (int index = 0; index < count; ++index) {
        sum += weights[size_t(index)];
        if (sum >= target) return index;
    }
    // The total is summed in float and the walk in double, so rounding can leave the last sum just
    // below the target.
    return count - 1;
}

std::vector<int> ParseStringListValuesToInts(const std::vector<std::string>& list) {
    std::vector<int> numbers;
    for (const std::string& text : list) {
        if (!text.empty()) numbers.push_back(ParseNumber<int32_t>(text));
    }
    return numbers;
}

std::vector<float> ParseStringListValuesToFloats(const std::vector<std::string>& list) {
    std::vector<float> numbers;
    for (const std::string& text : list) numbers.push_back(ParseNumber<float>(text));
    return numbers;
}

int CountOf(std::string_view str, char target) {
    return int(std::ranges::count(str, target));
}

// Adds from the last letter leftwards, carrying in base 26: "AZ" + 1 turns Z into A, carries 1 and
// gives "BA". An amount of 0 or less changes nothing.
std::string UpperCaseAlphabeticAddition(std::string sourceString, int amount) {
    constexpr int Letters = 26;
    int64_t carry = amount;
    for (size_t end = sourceString.size(); carry > 0; --end) {
        if (end == 0) {
            // The new letter is worth 1 already.
            sourceString.insert(sourceString.begin(), 'A');
            --carry;
            end = 1;
        }
        char& letter = sourceString[end - 1];
        const int64_t sum = carry + (letter - 'A');
        letter = char('A' + sum % Letters);
        carry = sum / Letters;
    }
    return sourceString;
}

std::vector<std::string> SeparateCamelCaseWise(std::string_view str) {
    std::vector<std::string> words;
    for (char character : str) {
        // The first character opens a word whatever its case, so `back` has one to add to: "myEx"
        // gives "my" and "Ex".
        if (words.empty() || (character >= 'A' && character <= 'Z')) words.emplace_back();
        words.back() += character;
    }
    return words;
}

std::string Reverse(std::string_view str) {
    std::u32string characters = Strings::DecodeUtf8(str);
    std::ranges::reverse(characters);
    return Strings::EncodeUtf8(characters);
}

}  // namespace Utilities::Extensions
